#include <gtest/gtest.h>

#include "irimport/CodeImport.h"
#include "irformats/LabelCleanup.h"

namespace {

ImportedCode Code(const std::string& name, uint32_t code, RepeatStyle repeat = RepeatStyle::ShortFrame)
{
    ImportedCode imported;
    imported.name = name;
    imported.code = code;
    imported.repeat = repeat;
    imported.place = "tv.ir, l\xEDnea 1 (" + name + ")";
    return imported;
}

SourceReading Source(std::vector<ImportedCode> codes, std::vector<Refusal> refusals = {})
{
    SourceReading reading;
    reading.fileName = "tv.ir";
    reading.codes = std::move(codes);
    reading.refusals = std::move(refusals);
    return reading;
}

TEST(CleanLabel, KeepsTheRuleAndShowsWhatChanged)
{
    const struct {
        const char* name;
        const char* label;
    } cases[] = {
        {"Power", "Power"},
        {"TV/AV", "TV-AV"},
        {"CH+ / UP", "CH+ - UP"},
        {"Vol.  Up!", "Vol_ Up_"},
        {"Canci\xF3n \xD1u", "Canci\xF3n \xD1u"},
        {"Mute \xF1"
         "and\xFA",
         "Mute \xF1"
         "and\xFA"},
        {"Volum\xE8 \xC0", "Volume A"},
        {"  lead and trail  ", "lead and trail"},
        {"A very long name for a key on the remote", "A very long name for a k"},
        {"***", "___"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanLabel(c.name), c.label) << c.name;
}

TEST(LabelSet, NumbersCollisionsIgnoringCaseAndKeepsTheLength)
{
    LabelSet labels;
    labels.Add("Power");
    EXPECT_EQ(labels.Unique("power"), "power_2");
    EXPECT_EQ(labels.Unique("POWER"), "POWER_3");
    EXPECT_EQ(labels.Unique("Mute"), "Mute");
    const std::string longLabel(24, 'x');
    EXPECT_EQ(labels.Unique(longLabel), longLabel);
    EXPECT_EQ(labels.Unique(longLabel), std::string(22, 'x') + "_2");
}

TEST(PlanImport, NumbersAfterTheHighestCommandAndMapsTheRepeatStyle)
{
    const Rows nec = {{"Power", "7", "20DF10EF", "R", "1", ""},
                      {"Otro", "012", "20DF10EF", "R", "1", ""},
                      {"Raro", "x", "20DF10EF", "R", "1", ""}};
    const ImportPlan plan =
        PlanImport(nec,
                   {Source({Code("Power", 0x20DF8877), Code("Vol+", 0x20DF40BF, RepeatStyle::WholeFrame)}),
                    Source({Code("", 0x807F40BF)})},
                   {});
    ASSERT_EQ(plan.codes.size(), 3u);
    EXPECT_EQ(plan.codes[0].row, (Row{"Power_2", "13", "20DF8877", "R", "1", ""}));
    EXPECT_EQ(plan.codes[1].row, (Row{"Vol+", "14", "20DF40BF", "N", "1", ""}));
    EXPECT_EQ(plan.codes[2].row, (Row{"IRNEC15", "15", "807F40BF", "R", "1", ""}));
    EXPECT_FALSE(HasWarnings(plan));

    Rows applied = nec;
    ApplyImport(plan, applied);
    ASSERT_EQ(applied.size(), 6u);
    EXPECT_EQ(applied[5][1], "15");
}

// A code the program already has, or that an earlier signal brought, is not
// added again under another name; the skip is said.
TEST(PlanImport, SkipsACodeAlreadyThereAndSaysWhere)
{
    const Rows nec = {{"TV encender", "1", "20df10ef", "R", "1", ""}};
    const ImportPlan plan =
        PlanImport(nec, {Source({Code("Power", 0x20DF10EF), Code("Mute", 0x20DF906F), Code("Power", 0x20DF906F)})}, {});
    ASSERT_EQ(plan.codes.size(), 1u);
    EXPECT_EQ(plan.codes[0].row, (Row{"Mute", "2", "20DF906F", "R", "1", ""}));
    EXPECT_EQ(WarningLines(plan), (std::vector<std::string>{"Omitido: tv.ir, l\xEDnea 1 (Power): el c\xF3"
                                                            "digo 20DF10EF ya est\xE1 en N1 (TV encender)",
                                                            "Omitido: tv.ir, l\xEDnea 1 (Power): el c\xF3"
                                                            "digo 20DF906F ya est\xE1 en N2 (Mute)"}));
}

TEST(PlanImport, NotInvertedCommandWarnsOrIsRepairedOnRequest)
{
    ImportedCode converted = Code("Power", 0x20001000);
    converted.doubts.push_back("archivo convertido");
    const ImportPlan warned = PlanImport({}, {Source({converted})}, {});
    ASSERT_EQ(warned.codes.size(), 1u);
    EXPECT_EQ(warned.codes[0].row[2], "20001000");
    EXPECT_EQ(warned.codes[0].warnings.size(), 2u);
    EXPECT_TRUE(HasWarnings(warned));
    EXPECT_EQ(warned.codes[0].row[1], "1");

    const ImportPlan repaired = PlanImport({}, {Source({Code("Power", 0x20001000)})}, {true});
    EXPECT_EQ(repaired.codes[0].row[2], "200010EF");
    EXPECT_FALSE(HasWarnings(repaired));
    EXPECT_EQ(
        WarningLines(repaired),
        std::vector<std::string>{"Corregido a NEC est\xE1ndar: tv.ir, l\xEDnea 1 (Power) -> N1: 20001000 -> 200010EF"});
}

TEST(PlanImport, RefusesFailedLearnValueAndKeepsEveryRefusal)
{
    const ImportPlan plan = PlanImport(
        {}, {Source({Code("Rep", 0xFFFFFFFF)}, {{"tv.ir, l\xEDnea 9 (X)", "protocolo RC5: no es una trama NEC"}})}, {});
    EXPECT_TRUE(plan.codes.empty());
    EXPECT_EQ(RefusalLines(plan),
              (std::vector<std::string>{"No importado: tv.ir, l\xEDnea 9 (X): protocolo RC5: no es una trama NEC",
                                        "No importado: tv.ir, l\xEDnea 1 (Rep): FFFFFFFF no es un c\xF3"
                                        "digo (es una "
                                        "repetici\xF3n o un aprendizaje fallido)"}));
}

} // namespace
