#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "review/ProgramReview.h"
#include "records/RawIrRecords.h"
#include "tests/review/ReviewFixture.h"

namespace {

struct Expected {
    Severity severity;
    int table;
    int row;
    int column;
    const char* words; // a piece of the message
};

struct ReviewCase {
    const char* name;
    std::function<void(ProgramDocument&)> change;
    std::vector<Expected> findings;
};

// Shown as the case's name in test names and failures.
void PrintTo(const ReviewCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReviewTest : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewTest, FindsWhatIsWrongAndNothingElse)
{
    const ReviewCase& c = GetParam();
    ProgramDocument document = CleanProgram();
    c.change(document);
    const Findings findings = ReviewProgram(ViewOf(document));
    ASSERT_EQ(findings.size(), c.findings.size()) << [&] {
        std::string all;
        for (const Finding& f : findings)
            all += FindingLine(ViewOf(document), f) + "\n";
        return all;
    }();
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Expected& e = c.findings[i];
        EXPECT_EQ(findings[i].severity, e.severity) << i;
        EXPECT_EQ(findings[i].table, e.table) << i;
        EXPECT_EQ(findings[i].row, e.row) << i;
        EXPECT_EQ(findings[i].column, e.column) << i;
        EXPECT_NE(findings[i].message.find(e.words), std::string::npos) << findings[i].message;
    }
}

const auto E = Severity::Error;
const auto W = Severity::Warning;
const auto N = Severity::Note;

INSTANTIATE_TEST_SUITE_P(
    Programs, ReviewTest,
    ::testing::Values(
        ReviewCase{"CleanProgramHasNoFinding", [](ProgramDocument&) {}, {}},
        ReviewCase{"StepNamesMissingNecCommand",
                   [](ProgramDocument& d) { d.Table(kMacros)[0][2] = "N12 N7 D10 S3"; },
                   {{E, kMacros, 0, 2, "El paso N7 usa el comando 7, que no existe en LISTA DE COMANDOS INFRARROJOS NEC"}}},
        ReviewCase{"StepNamesMissingRawAndSerialCommands",
                   [](ProgramDocument& d) { d.Table(kMacros)[1][2] = "c5 n13 s9"; },
                   {{E, kMacros, 1, 2, "c5 usa el comando 5"},
                    {E, kMacros, 1, 2, "s9 usa el comando 9, que no existe en LISTA DE COMANDOS SERIAL"},
                    {N, kRaw, 0, 1, "Ninguna macro usa"}}},
        ReviewCase{"StepsWithoutSpacesAndLeadingZerosStillMatch",
                   [](ProgramDocument& d) { d.Table(kMacros)[0][2] = "N012D10S03"; },
                   {}},
        ReviewCase{"DelayAndRedirectionOperandsAreNotJudged",
                   [](ProgramDocument& d) { d.Table(kMacros)[0][2] = "N12 D S3 I99 P"; },
                   {}},
        ReviewCase{"StepLetterWithoutNumber",
                   [](ProgramDocument& d) { d.Table(kMacros)[0][2] = "N12 D10 S3 N"; },
                   {{E, kMacros, 0, 2, "El paso N no dice"}}},
        ReviewCase{"DigitsWithoutLetter",
                   [](ProgramDocument& d) { d.Table(kMacros)[0][2] = "N12 55 S3"; },
                   {{W, kMacros, 0, 2, "\xAB" "55\xBB no va detr\xE1s de una letra"}}},
        ReviewCase{"ButtonNamesMissingMacro",
                   [](ProgramDocument& d) { d.Table(kButtons)[1][3] = "2 9 3"; },
                   {{E, kButtons, 1, 3, "La macro 9 no existe en LISTA DE MACROS"}}},
        ReviewCase{"RepeatedNumberSaysTheWinnerCannotBeKnown",
                   [](ProgramDocument& d) { d.Table(kNec).push_back({"Otro", "012", "20DF8877", "R", "1", ""}); },
                   {{E, kNec, 2, 1, "El n\xFAmero 12 ya est\xE1 en la fila 1"}}},
        ReviewCase{"RepeatedLabelIgnoresCase",
                   [](ProgramDocument& d) { d.Table(kNec)[1][0] = "televisor "; },
                   {{W, kNec, 1, 0, "La etiqueta \xABtelevisor\xBB ya est\xE1 en la fila 1"}}},
        // As after learning the same key twice; used by a macro, so only the note.
        ReviewCase{"RepeatedNecCodeIsNoted",
                   [](ProgramDocument& d) { d.Table(kNec)[1][2] = "20df10ef"; },
                   {{N, kNec, 1, 2, "El c\xF3" "digo 20DF10EF ya est\xE1 en la fila 1 (Televisor)"}}},
        ReviewCase{"ButtonWithoutMacros",
                   [](ProgramDocument& d) { d.Table(kButtons)[0][3] = " "; },
                   {{E, kButtons, 0, 3, "no tiene macros"}}},
        ReviewCase{"MacroWithoutSteps",
                   [](ProgramDocument& d) { d.Table(kMacros).push_back({"Vacia", "7", "", ""}); },
                   {{N, kMacros, 2, 1, "Ning\xFAn bot\xF3n usa"}, {E, kMacros, 2, 2, "no tiene pasos"}}},
        ReviewCase{"SerialCommandWithoutText",
                   [](ProgramDocument& d) { d.Table(kSerial)[0][2] = "  "; },
                   {{E, kSerial, 0, 2, "no tiene texto"}}},
        ReviewCase{"EmptyNumberIsNotAlsoUnused",
                   [](ProgramDocument& d) { d.Table(kAliases)[0][1] = ""; },
                   {{E, kAliases, 0, 1, "Fila sin n\xFAmero"}}},
        ReviewCase{"NecCodeNotInverted",
                   [](ProgramDocument& d) { d.Table(kNec)[0][2] = "20001000"; },
                   {{W, kNec, 0, 2, "(0x08) no est\xE1 seguido de su inverso"}}},
        ReviewCase{"FailedLearnInAnAlias",
                   [](ProgramDocument& d) { d.Table(kAliases)[0][2] = "FFFFFFFF"; },
                   {{E, kAliases, 0, 2, "aprendizaje fallido"}}},
        ReviewCase{"BrokenCellsAllReported",
                   [](ProgramDocument& d) {
                       d.Table(kNec)[0][2] = "20DF10E";
                       d.Table(kNec)[1][4] = "x";
                   },
                   {{E, kNec, 0, 2, "codigo no v\xE1lido"}, {E, kNec, 1, 4, "n\xFAmero no v\xE1lido"}}},
        ReviewCase{"RawCommandNeverLearnt",
                   [](ProgramDocument& d) { d.Table(kRaw)[0][kRawIrCodeField] = std::string(1024, 'F'); },
                   {{W, kRaw, 0, 2, "no tiene c\xF3" "digo crudo"}}},
        ReviewCase{"RawCodeOfWrongLength",
                   [](ProgramDocument& d) { d.Table(kRaw)[0][kRawIrCodeField] = "ABC"; },
                   {{E, kRaw, 0, 2, "1024 d\xEDgitos"}}},
        // A command that only an unused macro names still counts as used.
        ReviewCase{"UnusedCommandAndMacro",
                   [](ProgramDocument& d) {
                       d.Table(kButtons)[1][3] = "2";
                       d.Table(kNec).push_back({"Suelto", "20", "20DF8877", "R", "1", ""});
                   },
                   {{N, kMacros, 1, 1, "Ning\xFAn bot\xF3n usa esta macro"},
                    {N, kNec, 2, 1, "Ninguna macro usa"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Review, LeavesTheProgramAsItWas)
{
    ProgramDocument document = CleanProgram();
    document.Table(kMacros)[0][2] = "N7 55";
    const ProgramLines before = document.Collect(false);
    ReviewProgram(ViewOf(document));
    EXPECT_EQ(document.Collect(false), before);
}

TEST(FindingLine, SeverityPlaceAndMessageSeparatedByTabs)
{
    ProgramDocument document = CleanProgram();
    document.Table(kButtons)[0][2] = "";
    const Findings findings = ReviewProgram(ViewOf(document));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(FindingLine(ViewOf(document), findings[0]),
              "ERROR\tLISTA DE BOTONES, fila 1, columna Tipo\tCelda no v\xE1lida (valor no permitido): "
              "Guardar y Grabar se detienen en ella hasta que se corrija.");
    EXPECT_TRUE(HasErrorOrWarning(findings));
    EXPECT_FALSE(HasErrorOrWarning({{Severity::Note, 0, 0, 0, "x"}}));
}

} // namespace
