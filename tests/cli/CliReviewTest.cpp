// review on real files: findings on stdout, the exit status from their severity.
#include "tests/cli/CliTestSupport.h"

namespace clitest {
namespace {

// One review run: the file's lines, the expected exit status, and the exact stdout and stderr.
struct ReviewCliCase {
    const char* name;
    ProgramLines lines;
    int status;
    std::string out;
    std::string err;
};

// Shown as the case's name in test names and failures.
void PrintTo(const ReviewCliCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReviewCliTest : public ::testing::TestWithParam<ReviewCliCase> {};

// All three results are compared exactly, so any change in wording, tab layout or trailing newline
// fails.
TEST_P(ReviewCliTest, PrintsFindingsAndFailsOnErrorsAndWarnings)
{
    const ReviewCliCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.Path("p.zolp");
    WriteBytes(path, SavedText(c.lines));
    const CliResult result = RunCli({"review", path});
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, c.status);
}

// Findings are "SEVERITY\tlocation\ttext\n" in UTF-8. A NOTA alone still exits 0, and an ERROR
// makes the exit status 1. A line that cannot be read goes to stderr instead, leaves stdout empty
// and also exits 1.
INSTANTIATE_TEST_SUITE_P(
    Files, ReviewCliTest,
    ::testing::Values(
        ReviewCliCase{
            "NothingToSay", {"B1 0 2", "XBL1|Luz", "M2 N12", "XML2|Cine", "N12 20DF10EF R 1", "XNL12|TV"}, 0, "", ""},
        ReviewCliCase{
            "NotesAloneStillSucceed",
            {"B1 0 2", "XBL1|Luz", "M2 N12", "XML2|Cine", "N12 20DF10EF R 1", "XNL12|TV", "S4 PWR", "XSL4|Proyector"},
            0,
            "NOTA\tLISTA DE COMANDOS SERIAL, fila 1, columna N\xC3\xBAmero de comando\tNinguna macro usa "
            "este comando: el controlador lo guarda pero nada lo emite.\n",
            ""},
        ReviewCliCase{"MissingMacroIsAnError",
                      {"B1 0 2 7", "XBL1|Luz", "M2 N12", "XML2|Cine", "N12 20DF10EF R 1", "XNL12|TV"},
                      1,
                      "ERROR\tLISTA DE BOTONES, fila 1, columna Macros\tLa macro 7 no existe en LISTA DE "
                      "MACROS. Agregue esa macro o qu\xC3\xADtela de la lista del bot\xC3\xB3n.\n",
                      ""},
        ReviewCliCase{"UnreadableLinesAreReportedAndFail",
                      {"B1 0 2", "XBL1|Luz", "M2 N12", "XML2|Cine", "N12 20DF10EF R 1", "XNL12|TV", "N13 1"},
                      1,
                      "",
                      "Error de sintaxis: N13 1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unreadable file exits 1. A wrong operand count, or an option review does not take, is a usage
// error and exits 2.
TEST(ReviewCli, MissingFileAndWrongArguments)
{
    TempFolder folder;
    const CliResult missing = RunCli({"review", folder.Path("nada.zolp")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Error leyendo el archivo\n");
    EXPECT_EQ(RunCli({"review"}).status, 2);
    EXPECT_EQ(RunCli({"review", "a", "b"}).status, 2);
    EXPECT_EQ(RunCli({"review", "a", "--repair-nec"}).status, 2);
}

} // namespace
} // namespace clitest
