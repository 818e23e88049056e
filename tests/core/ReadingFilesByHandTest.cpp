// Files written by hand: UTF-8 taken as such when Windows-1252 holds every
// character, and the bad lines of a load numbered as in the file.
#include <gtest/gtest.h>

#include "program/ProgramFile.h"
#include "program/Utf8Program.h"
#include "records/BadLineReport.h"

namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool converted;
    std::string text; // the program text when converted
};

class Utf8ProgramTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ProgramTest, ConvertsOnlyWholeRepresentableUtf8)
{
    const Utf8Case& c = GetParam();
    const std::optional<std::string> text = Utf8AsProgramText(c.bytes);
    ASSERT_EQ(text.has_value(), c.converted);
    if (text) {
        EXPECT_EQ(*text, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Utf8ProgramTest,
                         testing::Values(Utf8Case{"AccentsAndEuro", "XAL1|Ba\xC3\xB1o \xE2\x82\xAC", true,
                                                  "XAL1|Ba\xF1o \x80"},
                                         Utf8Case{"ByteOrderMarkDropped",
                                                  "\xEF\xBB\xBF"
                                                  "A1 20DF10EF",
                                                  true, "A1 20DF10EF"},
                                         Utf8Case{"PlainAsciiIsLeftAlone", "A1 20DF10EF", false, ""},
                                         Utf8Case{"Windows1252Bytes", "XAL1|Ba\xF1o", false, ""},
                                         // Told by its place (HandKeptFilesTest), read as '?'.
                                         Utf8Case{"NotInTheCodePage", "XAL1|\xE2\x86\x92", true, "XAL1|?"},
                                         Utf8Case{"Overlong", "XAL1|\xC0\xAF", false, ""},
                                         Utf8Case{"Surrogate", "XAL1|\xED\xA0\x80", false, ""},
                                         Utf8Case{"CutShort", "XAL1|Ba\xC3", false, ""},
                                         // Looks like UTF-8 but one byte further on is not: all Windows-1252.
                                         Utf8Case{"MixedEncodings", "XAL1|Ba\xC3\xB1o\nXAL2|Sal\xF3n", false, ""}),
                         [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(SplitProgramText, GivesEachLineItsLineInTheFile)
{
    std::vector<std::size_t> fileLines;
    EXPECT_EQ(SplitProgramText("A1\r\n\r\nB2\rC3\n\nD4", &fileLines), (ProgramLines{"A1", "B2", "C3", "D4"}));
    EXPECT_EQ(fileLines, (std::vector<std::size_t>{1, 3, 4, 6}));
}

TEST(NumberedBadLines, FileOrderWithRepeatedLinesAndOtherMessages)
{
    const ProgramLines lines{"B4 0", "N7 zz", "A1 20DF10EF", "B4 0"};
    const std::vector<std::size_t> fileLines{2, 3, 5, 9};
    const Messages messages{"Error de sintaxis: B4 0", "Error de sintaxis: B4 0", "Aviso", "Error de sintaxis: N7 zz"};
    EXPECT_EQ(NumberedBadLines(lines, fileLines, messages),
              (std::vector<std::string>{"l\xEDnea 2: B4 0", "l\xEDnea 3: N7 zz", "l\xEDnea 9: B4 0", "Aviso"}));
    // Without line numbers of a file, the position counts.
    EXPECT_EQ(NumberedBadLines(lines, {}, {"Error de sintaxis: N7 zz"}),
              (std::vector<std::string>{"l\xEDnea 2: N7 zz"}));
}

} // namespace
