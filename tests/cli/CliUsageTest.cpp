// Arguments the tool cannot run with: exit status 2 and the usage text.
#include "tests/cli/CliTestSupport.h"

#include <regex>
#include <set>

namespace clitest {
namespace {

// complaint is the text expected right after "zentrola-cli: " on stderr's first line.
struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string complaint;
};

// Shown as the case's name in test names and failures.
void PrintTo(const UsageCase& c, std::ostream* out)
{
    *out << c.name;
}

class UsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, ExplainsAndShowsTheUsage)
{
    const CliResult result = RunCli(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // rfind at position 0 tests for a prefix: the complaint line, then the start of the usage
    // text. Whatever follows is not checked.
    EXPECT_EQ(result.err.rfind("zentrola-cli: " + GetParam().complaint + "\nuso: zentrola-cli ", 0), 0u) << result.err;
}

// Each case exercises one refusal. A control character in an unknown command is echoed escaped as
// \x1B, and test refuses targets it cannot test, either by kind (A) or for lack of a number.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageTest,
    ::testing::Values(UsageCase{"NoCommand", {}, "falta la orden"},
                      UsageCase{"UnknownCommand", {"frobnicate"}, "orden desconocida: frobnicate"},
                      UsageCase{"MissingOperand", {"merge", "a", "b"}, "merge: faltan argumentos"},
                      UsageCase{"ExtraOperand", {"check", "a", "b"}, "check: sobran argumentos"},
                      UsageCase{"UnknownOption", {"check", "a", "--fast"}, "opci\u00f3n desconocida: --fast"},
                      UsageCase{"PortForAFileCommand",
                                {"normalize", "a", "b", "--port", "/dev/ttyUSB0"},
                                "normalize no admite --port"},
                      UsageCase{"TraceForPorts", {"ports", "--trace"}, "ports no admite --trace"},
                      UsageCase{"VerifyForRead", {"read", "out", "--verify"}, "read no admite --verify"},
                      UsageCase{"LabelsForWrite", {"write", "a", "--labels", "b"}, "write no admite --labels"},
                      UsageCase{"LabelsWithoutFile", {"read", "out", "--labels"}, "--labels necesita un archivo"},
                      UsageCase{"NoWriteForWrite", {"write", "a", "--no-write"}, "write no admite --no-write"},
                      UsageCase{"StrictForTest", {"test", "a", "N1", "--strict"}, "test no admite --strict"},
                      UsageCase{"EscapeInUnknownCommand", {"\x1B[2J"}, "orden desconocida: \\x1B[2J"},
                      UsageCase{"PortWithoutDevice", {"write", "a", "--port"}, "--port necesita un dispositivo"},
                      UsageCase{"UntestableKind", {"test", "a.zolp", "A12"}, "no se puede probar A12"},
                      UsageCase{"TargetWithoutNumber", {"test", "a.zolp", "N"}, "no se puede probar N"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST(Usage, HelpGoesToStdoutAndSucceeds)
{
    const CliResult result = RunCli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // With --help the usage goes to stdout and the status is 0, unlike the usage errors above.
    EXPECT_EQ(result.out.rfind("uso: zentrola-cli ", 0), 0u);
}

// The three programs name one version, the project's, and the same source
// revision.
TEST(Version, EveryProgramPrintsTheVersionAndTheRevision)
{
    // The whole output must be exactly one line: the program name, ZENTROLA_VERSION, then a
    // revision of 7 to 40 lowercase hex digits, optionally with -modificada, or desconocida. Group
    // 2 captures the revision.
    const std::regex line("^(zentrola|zentrola-cli|zentrola-sim) " + std::string(ZENTROLA_VERSION) +
                          " \\(revisi\u00f3n ([0-9a-f]{7,40}(-modificada)?|desconocida)\\)\n$");
    std::set<std::string> revisions;
    for (const char* program : {ZENTROLA_EDITOR, ZENTROLA_CLI, ZENTROLA_SIM}) {
        SCOPED_TRACE(program);
        const CliResult result = RunProgram({program, "--version"});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        std::smatch parts;
        // ASSERT ends the test at the first program whose line does not match, so parts[2] is only
        // read after a match.
        ASSERT_TRUE(std::regex_match(result.out, parts, line)) << result.out;
        revisions.insert(parts[2]);
    }
    // All three programs must report one and the same revision.
    EXPECT_EQ(revisions.size(), 1u);
}

} // namespace
} // namespace clitest
