// A raw IR code the controller cannot take, through check, normalize (the
// editor's Save) and write: the row is kept and said so, a line that does
// not parse is a bad line, and nothing at all reaches the controller.
#include "tests/cli/CliTestSupport.h"

#include "sim/SimController.h"

namespace clitest {
namespace {

// One malformed raw-code row. told must appear in the stderr of check, normalize, write and test
// alike, and keptBySave picks the cases whose row normalize must write back byte for byte.
struct RawCodeCase {
    const char* name;
    std::string rawLine;
    std::string told; // in every command's output
    bool keptBySave;  // normalize writes the line unchanged
};

void PrintTo(const RawCodeCase& c, std::ostream* out)
{
    *out << c.name;
}

// Only a prefix: each case appends the character count it expects the tool to report.
const std::string kBadLength = "el c\u00f3digo crudo tiene ";
const std::string kBadDigit = "el c\u00f3digo crudo tiene caracteres que no son d\u00edgitos hexadecimales";

std::vector<RawCodeCase> Cases()
{
    // RawCodeHex is 1024 digits, so substr(1) gives 1023 and code + "AA" gives 1026, the counts
    // quoted below. NotHexadecimal is 1023 digits plus "G", which is 1024 characters, so only the
    // digit check can fail. The last two cases split the line into extra words, and their told is
    // just the line's start as it should appear in the report.
    const std::string code = RawCodeHex();
    return {
        {"FourDigits", "C3 ABCD", kBadLength + "4 caracteres", true},
        {"OneDigitShort", "C3 " + code.substr(1), kBadLength + "1023 caracteres", true},
        {"TwoDigitsLong", "C3 " + code + "AA", kBadLength + "1026 caracteres", true},
        {"NotHexadecimal", "C3 " + code.substr(1) + "G", kBadDigit, true},
        {"ExtraWord", "C3 " + code + " 12", "C3 " + code.substr(0, 20), false},
        {"SpaceInsideTheCode", "C3 " + code.substr(0, 10) + " " + code.substr(10), "C3 " + code.substr(0, 10), false},
    };
}

class RawCodeTest : public ::testing::TestWithParam<RawCodeCase> {
protected:
    // Members are built in declaration order, so folder and sim exist before in takes its path.
    // The input is written once, before any command runs.
    RawCodeTest() : sim(Quiet()) { WriteBytes(in, SavedText(Program())); }

    static SimController::Options Quiet()
    {
        SimController::Options options;
        options.announce = false;
        return options;
    }

    // The row under test is followed by its own label line. The save check below looks for that
    // pair.
    static ProgramLines Program() { return {"B4 1 2 7", "XBL4|BOTON4", GetParam().rawLine, "XCL3|IRCRUDO3"}; }

    TempFolder folder;
    SimController sim;
    std::string in = folder.Path("in.zolp");
};

TEST_P(RawCodeTest, IsToldKeptAndNeverSent)
{
    const RawCodeCase& c = GetParam();

    // check exits 1 and still names the problem.
    const CliResult check = RunCli({"check", in});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.err.find(c.told), std::string::npos) << check.err;

    const std::string out = folder.Path("out.zolp");
    // normalize also exits 1, yet for kept cases it must still write out.
    const CliResult save = RunCli({"normalize", in, out});
    EXPECT_EQ(save.status, 1);
    EXPECT_NE(save.err.find(c.told), std::string::npos) << save.err;
    if (c.keptBySave) {
        // SavedText ends every line with "\r", so finding the row between "\r" marks with its
        // label next shows it was written unchanged and in place.
        EXPECT_TRUE(ReadBytes(out).find("\r" + c.rawLine + "\rXCL3|IRCRUDO3\r") != std::string::npos)
            << "the row is not saved as it was";
        EXPECT_NE(save.err.find("LISTA DE COMANDOS INFRARROJOS CRUDOS, comando 3: "), std::string::npos);
        EXPECT_NE(save.err.find("Vuelva a aprenderlo o borre la fila"), std::string::npos);
        EXPECT_NE(save.err.find("El programa se guard\u00f3 con esas filas tal como estaban"), std::string::npos);
    }

    // CommandsReceived is never cleared between the two commands, so the check after test covers
    // write as well.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"write", in}, std::vector<std::string>{"test", in, "B4"}}) {
        // Both commands take the simulator's device as --port, and each must refuse before
        // sending.
        std::vector<std::string> arguments = command;
        arguments.push_back("--port");
        arguments.push_back(sim.DevicePath());
        const CliResult sent = RunCli(arguments);
        EXPECT_EQ(sent.status, 1) << command[0];
        EXPECT_NE(sent.err.find(c.told), std::string::npos) << sent.err;
        EXPECT_NE(sent.err.find("No se envi\u00f3 nada al controlador"), std::string::npos) << sent.err;
        EXPECT_TRUE(sim.CommandsReceived().empty()) << command[0];
    }
}

// Instances are named after the case, e.g. Codes/RawCodeTest.IsToldKeptAndNeverSent/FourDigits.
INSTANTIATE_TEST_SUITE_P(Codes, RawCodeTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RawCodeCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace clitest
