// learn FILE TARGET OUT against the simulated controller, reached with --port.
#include "tests/cli/CliTestSupport.h"

#include <functional>

#include "sim/SimController.h"

namespace clitest {
namespace {

// Three rows to learn into: N1 with a code, N2 whose code is all zeros, and C3 with 1024 'F'
// digits. Those digits are 512 bytes of 0xFF, the raw value that NoRawCodeForTheItem treats as
// nothing learnt.
const ProgramLines kProgram{
    "N1 20DF10EF R 1", "XNL1|TV encender", "N2 00000000 N 1", "XNL2|TV volumen", "C3 " + std::string(1024, 'F'),
    "XCL3|Radio"};

// Each test gets a fresh simulated controller that is not announced, so the tool can reach it only
// through --port.
class LearnCommandTest : public ::testing::Test {
protected:
    LearnCommandTest() : sim(Quiet()) {}

    static SimController::Options Quiet()
    {
        SimController::Options options;
        options.announce = false;
        return options;
    }

    // The argument order is learn IN TARGET OUT, followed by --port DEVICE.
    CliResult Learn(const std::string& target)
    {
        return RunCli({"learn", in, target, out, "--port", sim.DevicePath()});
    }

    // folder is declared before in and out, which are built from it. Moving it below them would
    // call Path on an object not yet constructed.
    TempFolder folder;
    SimController sim;
    std::string in = folder.Path("in.zolp");
    std::string out = folder.Path("out.zolp");
};

// One successful learn: the target row, what the simulator is set to return, and the expected
// commands, saved lines and stderr.
struct LearntCase {
    const char* name;
    std::string target;
    std::function<void(SimController&)> prepare;
    std::vector<std::string> learnCommands; // what the controller receives
    ProgramLines saved;                     // the program saved into OUT, labels left out
    std::string err;                        // notice, then what came back
};

// Shown as the case's name in test names and failures.
void PrintTo(const LearntCase& c, std::ostream* out)
{
    *out << c.name;
}

class LearntTest : public LearnCommandTest, public ::testing::WithParamInterface<LearntCase> {};

// Each saved line is searched for with its '\r' ending, anywhere and in any order, so the other
// lines in OUT go unchecked.
TEST_P(LearntTest, LearnsTheItemAndSavesTheProgram)
{
    WriteBytes(in, SavedText(kProgram));
    GetParam().prepare(sim);
    const CliResult result = Learn(GetParam().target);
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(result.status, 0);
    // The whole command sequence is compared, so an extra or reordered command fails.
    EXPECT_EQ(sim.CommandsReceived(), GetParam().learnCommands);
    const std::string saved = ReadBytes(out);
    for (const std::string& line : GetParam().saved)
        EXPECT_NE(saved.find(line + "\r"), std::string::npos) << line;
}

// The NEC and alias cases expect "*", "<target> L", "*" and the record letter. The raw case
// expects "C3" and "U3" in place of the second and fourth.
INSTANTIATE_TEST_SUITE_P(
    Targets, LearntTest,
    ::testing::Values(
        LearntCase{"NecCommandOfTheProgram",
                   "N2",
                   [](SimController& s) { s.SetLearnedNecFields("20DF40BF R 3"); },
                   {"*", "N2 L", "*", "N"},
                   {"N2 20DF40BF R 3", "XNL2|TV volumen", "N1 20DF10EF R 1"},
                   "Apunte el control remoto al controlador y pulse la tecla de \u00abTV volumen\u00bb (N2)\n"
                   "N2 aprendido: 20DF40BF (direcci\u00f3n 0x04, comando 0x02)\n"},
        // The usual sign of a wrong key: the code of another row.
        LearntCase{"SameCodeAsAnotherRow",
                   "N2",
                   [](SimController& s) { s.SetLearnedNecFields("20DF10EF R 1"); },
                   {"*", "N2 L", "*", "N"},
                   {"N2 20DF10EF R 1"},
                   "Apunte el control remoto al controlador y pulse la tecla de \u00abTV volumen\u00bb (N2)\n"
                   "N2 aprendido: 20DF10EF (direcci\u00f3n 0x04, comando 0x08), igual a N1 TV encender\n"},
        LearntCase{"AliasTheProgramLacksIsAdded",
                   "A5",
                   [](SimController& s) { s.SetLearnedAliasCode("20DF40BF"); },
                   {"*", "A5 L", "*", "A"},
                   {"A5 20DF40BF", "XAL5|ALIASIR5"},
                   "Apunte el control remoto al controlador y pulse la tecla de \u00abALIASIR5\u00bb (A5)\n"
                   "A5 aprendido: 20DF40BF (direcci\u00f3n 0x04, comando 0x02)\n"},
        LearntCase{"RawCommand",
                   "C3",
                   [](SimController& s) { s.SetLearnedRawCode(std::vector<unsigned char>(512, 0x5A)); },
                   {"*", "C3", "*", "U3"},
                   {[] {
                       // An immediately called lambda builds the expected line: 512 bytes of 0x5A
                       // are saved as 1024 hex digits after "C3 ".
                       std::string line = "C3 ";
                       for (int i = 0; i < 512; ++i)
                           line += "5A";
                       return line;
                   }()},
                   "Apunte el control remoto al controlador y pulse la tecla de \u00abRadio\u00bb (C3)\n"
                   "C3 aprendido: 512 bytes\n"}),
    [](const ::testing::TestParamInfo<LearntCase>& info) { return std::string(info.param.name); });

// One failed learn. errTail must appear somewhere in stderr, not necessarily at its end.
struct FailedCase {
    const char* name;
    std::string target;
    std::function<void(SimController&)> prepare;
    std::string errTail;
};

// Shown as the case's name in test names and failures.
void PrintTo(const FailedCase& c, std::ostream* out)
{
    *out << c.name;
}

class LearnFailedTest : public LearnCommandTest, public ::testing::WithParamInterface<FailedCase> {};

// OUT is written only when the learn succeeded.
TEST_P(LearnFailedTest, WritesNothingAndFails)
{
    WriteBytes(in, SavedText(kProgram));
    // The fault is set before the tool connects: a wrong identification, a refusal of only "A5 L",
    // an "N" reply with no NEC line, or a raw code of all 0xFF.
    GetParam().prepare(sim);
    const CliResult result = Learn(GetParam().target);
    EXPECT_NE(result.err.find(GetParam().errTail), std::string::npos) << result.err;
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(ReadBytes(out), "<missing>");
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, LearnFailedTest,
    ::testing::Values(FailedCase{"OtherFirmware", "N2",
                                 [](SimController& s) { s.InjectFault(SimController::Fault::WrongIdentification); },
                                 "hardware not found\nN2: el aprendizaje fall\u00f3\n"},
                      FailedCase{"LearnRefused", "A5",
                                 [](SimController& s) { s.InjectFault(SimController::Fault::RefuseAll, "A5 L"); },
                                 "error: A5 L\nA5: el aprendizaje fall\u00f3\n"},
                      FailedCase{"NoNecLineForTheItem", "N2", [](SimController& s) { s.ScriptReply("N", "ok\r\n"); },
                                 "N2: el controlador no aprendi\u00f3 ning\u00fan c\u00f3digo\n"},
                      FailedCase{"NoRawCodeForTheItem", "C3",
                                 [](SimController& s) { s.SetLearnedRawCode(std::vector<unsigned char>(512, 0xFF)); },
                                 "C3: el controlador no aprendi\u00f3 ning\u00fan c\u00f3digo\n"}),
    [](const ::testing::TestParamInfo<FailedCase>& info) { return std::string(info.param.name); });

TEST_F(LearnCommandTest, WrongArgumentsExitWithTwo)
{
    WriteBytes(in, SavedText(kProgram));
    // B4, N, N1x and S2 are refused as targets, the fifth call lacks OUT, and the sixth adds
    // --verify.
    const std::vector<std::vector<std::string>> calls{
        {"learn", in, "B4", out}, {"learn", in, "N", out}, {"learn", in, "N1x", out},
        {"learn", in, "S2", out}, {"learn", in, "N2"},     {"learn", in, "N2", out, "--verify"},
    };
    for (const auto& call : calls) {
        // call[2] is the target, which tells the first four calls apart in a failure. The last two
        // both use N2.
        SCOPED_TRACE(call[2]);
        const CliResult result = RunCli(call);
        EXPECT_EQ(result.status, 2) << result.err;
        EXPECT_EQ(ReadBytes(out), "<missing>");
    }
    // None of these calls passes --port, and the simulator's empty log shows that nothing reached
    // it.
    EXPECT_TRUE(sim.CommandsReceived().empty());
}

} // namespace
} // namespace clitest
