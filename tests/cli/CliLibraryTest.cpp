// library index, search, show, add and try, with the user's data folder in a
// private folder and the starter library beside the tool.
#include "tests/cli/CliTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "sim/SimController.h"

namespace clitest {
namespace {

// Builds a one-signal Flipper file. Address and command are single bytes padded with three 00
// bytes, so "04" becomes 04 00 00 00.
std::string FlipperNec(const std::string& name, const std::string& address, const std::string& command)
{
    return "Filetype: IR signals file\nVersion: 1\n#\nname: " + name +
           "\ntype: parsed\nprotocol: NEC\naddress: " + address + " 00 00 00\ncommand: " + command + " 00 00 00\n";
}

// The NEC command lines of a saved program, record and label.
ProgramLines NecLines(const std::string& bytes)
{
    // Splits at each '\r' and drops any bytes after the last one. It keeps lines starting with "N"
    // or "XNL".
    ProgramLines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\r', start)) != std::string::npos; start = end + 1) {
        const std::string line = bytes.substr(start, end - start);
        if (line.rfind("N", 0) == 0 || line.rfind("XNL", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

class LibraryCliTest : public ::testing::Test {
protected:
    // Two remotes share 04/08 (20DF10EF), named Power and POWER, and one has 07/02 (E01F40BF).
    // roto.ir holds no known format, and p.zolp holds N12 20DF10EF.
    LibraryCliTest()
    {
        std::filesystem::create_directories(folder.Path("coleccion/TV/Marca"));
        std::filesystem::create_directories(folder.Path("datos"));
        WriteBytes(folder.Path("coleccion/TV/Marca/Modelo A.ir"), FlipperNec("Power", "04", "08"));
        WriteBytes(folder.Path("coleccion/TV/Marca/Modelo B.ir"), FlipperNec("POWER", "04", "08"));
        WriteBytes(folder.Path("coleccion/TV/Marca/Modelo C.ir"), FlipperNec("Power", "07", "02"));
        WriteBytes(folder.Path("coleccion/TV/Marca/roto.ir"), "nada\n");
        WriteBytes(folder.Path("p.zolp"), SavedText({"N12 20DF10EF R 1", "XNL12|Power"}));
    }

    CliResult Run(const std::vector<std::string>& arguments, const std::string& input = {})
    {
        CliOptions options;
        // XDG_DATA_HOME points at datos, so the index is written under datos/zentrola.
        options.environment = {"XDG_DATA_HOME=" + folder.Path("datos")};
        // input is fed to the tool's stdin, and the try cases use it for their answers.
        options.input = input;
        return RunCli(arguments, options);
    }

    // The ID of the only remote the words find.
    std::string OnlyId(const std::string& words)
    {
        // The search must print exactly one line. The ID is the text before its first tab, and if
        // no tab is found the whole output is returned.
        const CliResult found = Run({"library", "search", words});
        EXPECT_EQ(std::count(found.out.begin(), found.out.end(), '\n'), 1) << found.out;
        return found.out.substr(0, found.out.find('\t'));
    }

    TempFolder folder;
};

TEST_F(LibraryCliTest, SearchesTheStarterLibraryUntilAFolderIsIndexed)
{
    // With no index, the starter library is searched. Words match regardless of case: SANYO finds
    // Sanyo and tvs finds TVs.
    const CliResult found = Run({"library", "search", "SANYO", "tvs"});
    EXPECT_EQ(found.status, 0) << found.err;
    // Each line is an ID, a path and a count, separated by tabs, and exactly two Sanyo remotes
    // must match.
    EXPECT_TRUE(std::regex_match(found.out, std::regex("([0-9]+\tTVs/Sanyo/[^\t\n]+\t[0-9]+\n){2}"))) << found.out;
    EXPECT_FALSE(std::filesystem::exists(folder.Path("datos/zentrola"))) << "searching writes nothing";

    // No match gives status 1, nothing on stdout, and the message on stderr.
    const CliResult none = Run({"library", "search", "zzz"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "Ning\u00fan remoto de la biblioteca coincide con \u00abzzz\u00bb\n");
}

TEST_F(LibraryCliTest, IndexListsFailuresThenShowAndAddUseTheRemotes)
{
    // roto.ir fails, so index exits 1, while the other three files are still indexed.
    const CliResult indexed = Run({"library", "index", folder.Path("coleccion")});
    EXPECT_EQ(indexed.status, 1) << "a failed file is a message";
    EXPECT_NE(
        indexed.err.find("No indexado: " + folder.Path("coleccion") + "/TV/Marca/roto.ir: formato no reconocido\n"),
        std::string::npos)
        << indexed.err;
    // Each of the three remotes adds one NEC code.
    EXPECT_NE(
        indexed.err.find(": 3 remotos con 3 c\u00f3digos NEC; 0 archivos sin c\u00f3digos NEC; 1 archivos fallidos\n"),
        std::string::npos)
        << indexed.err;
    EXPECT_TRUE(std::filesystem::exists(folder.Path("datos/zentrola/biblioteca.idx")));

    const std::string id = OnlyId("marca modelo a");
    // The words given as separate arguments find the same remote. The path drops ".ir", and the
    // last field counts the remote's codes.
    EXPECT_EQ(Run({"library", "search", "marca", "modelo", "a"}).out, id + "\tTV/Marca/Modelo A\t1\n");
    const CliResult shown = Run({"library", "show", id});
    // show prints each signal name with its code. Power's 04/08 becomes 20DF10EF.
    EXPECT_EQ(shown.out, "Power\t20DF10EF\n");
    EXPECT_EQ(shown.status, 0);

    const std::string out = folder.Path("out.zolp");
    // Two remotes are added at once. Modelo A's code duplicates N12 and is skipped, and Modelo C's
    // E01F40BF becomes N13 with the name suffixed "_2".
    const CliResult added = Run({"library", "add", folder.Path("p.zolp"), id, OnlyId("modelo c"), out});
    EXPECT_EQ(added.status, 0) << added.err;
    // The program already has 20DF10EF: that code is not added twice, and that is said.
    EXPECT_NE(added.err.find("Omitido: "), std::string::npos) << added.err;
    EXPECT_EQ(NecLines(ReadBytes(out)),
              ProgramLines({"N12 20DF10EF R 1", "XNL12|Power", "N13 E01F40BF R 1", "XNL13|Power_2"}));

    // 0, an ID past every remote, and a non-number are all refused with status 1, and no output
    // file appears.
    for (const std::string& bad : {std::string("0"), std::string("99999"), std::string("x")}) {
        const CliResult refused = Run({"library", "add", folder.Path("p.zolp"), bad, folder.Path("no.zolp")});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("No hay ning\u00fan remoto con el ID " + bad), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(folder.Path("no.zolp")));
    }
}

TEST_F(LibraryCliTest, WrongArgumentsAreUsageErrors)
{
    // An unknown subcommand, show with zero or two IDs, --port on search, and try with too few
    // arguments each print the usage text and exit 2.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"library", "borrar"},
                                                      {"library", "show"},
                                                      {"library", "show", "1", "2"},
                                                      {"library", "search", "x", "--port", "/dev/null"},
                                                      {"library", "try", "a.zolp", "b.zolp"}}) {
        const CliResult result = Run(arguments);
        EXPECT_EQ(result.status, 2) << arguments[1];
        EXPECT_NE(result.err.find("uso: zentrola-cli"), std::string::npos);
    }
}

// One run of try, with the answers in input, one per line.
struct TryCase {
    const char* name;
    std::string input;
    int status;
    std::vector<std::string> tests;  // "T ..." commands, in order
    std::vector<std::string> stored; // the NEC commands the controller holds at the end
    const char* told;                // a piece of what the tool printed
};

class LibraryTryTest : public LibraryCliTest, public ::testing::WithParamInterface<TryCase> {
protected:
    // The base fixture runs first, so the collection exists before sim is built.
    LibraryTryTest() : sim(Quiet()) {}

    static SimController::Options Quiet()
    {
        SimController::Options options;
        options.announce = false;
        return options;
    }

    SimController sim;
};

TEST_P(LibraryTryTest, TheControllerEndsWithTheUsersProgram)
{
    const TryCase& c = GetParam();
    // Indexing first makes try search the test collection. "power marca" then matches all three
    // remotes, whose two distinct codes are the two candidates.
    Run({"library", "index", folder.Path("coleccion")});
    const std::string out = folder.Path("out.zolp");
    const CliResult result =
        Run({"library", "try", folder.Path("p.zolp"), out, "power", "marca", "--port", sim.DevicePath()}, c.input);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.told), std::string::npos) << result.err;
    std::vector<std::string> tests;
    // Only "T " commands are kept, one per test sent: T N1 for the first candidate and T N2 for
    // the second.
    for (const std::string& command : sim.CommandsReceived())
        if (command.rfind("T ", 0) == 0)
            tests.push_back(command);
    EXPECT_EQ(tests, c.tests);
    // Whatever the answers, the controller's NEC rows must end as the user's program, with
    // E01F40BF added only when the user confirmed it.
    EXPECT_EQ(sim.Stored('N'), c.stored);
    if (c.status == 0)
        EXPECT_EQ(NecLines(ReadBytes(out)),
                  ProgramLines({"N12 20DF10EF R 1", "XNL12|Power", "N13 E01F40BF R 1", "XNL13|power_2"}));
    else
        EXPECT_FALSE(std::filesystem::exists(out));
}

// Candidates come as 20DF10EF (2 remotes), then E01F40BF (1). An empty line moves on, "s" accepts,
// "r" repeats the test and "q" stops. The "x" between two empty lines sends no test, and with no
// input at all only the first test is sent.
INSTANTIATE_TEST_SUITE_P(Answers, LibraryTryTest,
                         ::testing::Values(TryCase{"SecondWorks",
                                                   "\ns\n",
                                                   0,
                                                   {"T N1", "T N2"},
                                                   {"N12 20DF10EF R 1", "N13 E01F40BF R 1"},
                                                   "2 de 2: E01F40BF, en 1 remoto. \u00bfFuncion\u00f3?"},
                                           TryCase{"RepeatThenStop",
                                                   "r\nq\n",
                                                   1,
                                                   {"T N1", "T N1"},
                                                   {"N12 20DF10EF R 1"},
                                                   "1 de 2: 20DF10EF, en 2 remotos."},
                                           TryCase{"CandidatesRunOut",
                                                   "\nx\n\n",
                                                   1,
                                                   {"T N1", "T N2"},
                                                   {"N12 20DF10EF R 1"},
                                                   "No quedan c\u00f3digos por probar"},
                                           TryCase{"NoOneAnswers",
                                                   "",
                                                   1,
                                                   {"T N1"},
                                                   {"N12 20DF10EF R 1"},
                                                   "2 c\u00f3digos para \u00abpower\u00bb en 3 remotos"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryCliTest, TryWithoutCandidatesTouchesNoController)
{
    const CliResult result =
        Run({"library", "try", folder.Path("p.zolp"), folder.Path("out.zolp"), "power", "zzz", "--port", "/dev/null"});
    // Nothing is indexed here, and "zzz" leaves no matching remote, so the count in the message is
    // 0 and the command fails.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "Ning\u00fan c\u00f3digo de \u00abpower\u00bb en los 0 remotos de la biblioteca que coinciden\n");
}

} // namespace
} // namespace clitest
