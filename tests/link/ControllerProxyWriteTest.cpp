// Writing a program into the simulated controller: the commands on the wire,
// the raw IR blocks, the WiFi switch and the notices.
#include "tests/link/ProxyTestSupport.h"

namespace proxytest {
namespace {

using Commands = std::vector<std::string>;

// Every write starts with one link doing identification, erase and WiFi off, whatever the program
// holds.
const Commands kWritePrologue = {"*", "@", "R HABILITADO N"};

// head is taken by value, so the constant prologue passed in stays unchanged.
Commands Concat(Commands head, const Commands& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class WriteProgramTest : public ProxyFixture {};

TEST_F(WriteProgramTest, EveryRecordKindGoesOutInOrderWithRawCodesAsBlocks)
{
    const std::vector<unsigned char> code1 = PatternBytes(1);
    const std::vector<unsigned char> code2 = PatternBytes(200);
    const std::string longSerial = "S2 ENCENDER PROYECTOR SALA GRANDE AHORA!"; // 40 characters
    // The C12 line has two spaces and lower-case hex, and "R HABILITADO Y" sits in the middle of
    // the program.
    const ProgramLines program = {
        "B1 0 1",
        "M1 N1 D10 N2",
        "N1 20DF10EF R 1",
        "C1 " + UpperHex(code1),
        "R HABILITADO Y",
        "C12  " + LowerHex(code2),
        "S1 Ba\xF1o  ON",
        longSerial,
        "V1 9600",
        "A1 20DF10EF",
        "R SSID Red de casa",
    };

    ASSERT_EQ(proxy.WriteProgram(program), 0);

    // Raw code lines go out as "D" plus their number, with the bytes sent as a block. "R
    // HABILITADO Y" leaves its place and is sent after every other line, switching WiFi on at the
    // end.
    EXPECT_EQ(TakeCommands(),
              Concat(kWritePrologue, {"B1 0 1", "M1 N1 D10 N2", "N1 20DF10EF R 1", "D1", "D12", "S1 Ba\xF1o  ON",
                                      longSerial, "V1 9600", "A1 20DF10EF", "R SSID Red de casa", "R HABILITADO Y"}));
    // The simulator holds each block's bytes, decoded from upper-case and lower-case hex alike.
    const auto codes = sim->RawCodes();
    ASSERT_EQ(codes.count("1"), 1u);
    ASSERT_EQ(codes.count("12"), 1u);
    EXPECT_EQ(codes.at("1"), code1);
    EXPECT_EQ(codes.at("12"), code2);
    // The known program is the program exactly as given, including the raw lines and the WiFi
    // line.
    EXPECT_EQ(proxy.KnownProgram(), program);
    EXPECT_TRUE(feedback.messages.empty());

    std::vector<std::string> expectedEvents = {"+Borrando (puede tardar hasta 20 seg)",
                                               "-Borrando (puede tardar hasta 20 seg)"};
    // Each line, including the WiFi one, gets its own notice cut to at most 32 characters. The
    // 40-character S2 line is shown by its first 32.
    for (const std::string& line : program) {
        const std::string shown = line.substr(0, 32);
        expectedEvents.push_back("+" + shown);
        expectedEvents.push_back("-" + shown);
    }
    expectedEvents.push_back("+Habilitando WIFI");
    expectedEvents.push_back("-Habilitando WIFI");
    EXPECT_EQ(feedback.events, expectedEvents);
    // The S2 notice appears once, at exactly 32 characters.
    EXPECT_EQ(Count(feedback.events, "+S2 ENCENDER PROYECTOR SALA GRAND"), 1);
}

TEST_F(WriteProgramTest, EmptyProgramOnlyErasesAndSwitchesWifiOff)
{
    // An empty program sends only the prologue. The known program stays empty and no WiFi notice
    // is shown.
    ASSERT_EQ(proxy.WriteProgram({}), 0);

    EXPECT_EQ(TakeCommands(), kWritePrologue);
    EXPECT_TRUE(proxy.KnownProgram().empty());
    EXPECT_EQ(feedback.events, (std::vector<std::string>{"+Borrando (puede tardar hasta 20 seg)",
                                                         "-Borrando (puede tardar hasta 20 seg)"}));
}

struct WifiCase {
    const char* name;
    ProgramLines program;
    // The commands expected after the prologue.
    Commands sentAfterPrologue;
};

// Shown as the case's name in test names and failures.
void PrintTo(const WifiCase& c, std::ostream* out)
{
    *out << c.name;
}

class WriteWifiTest : public ProxyFixture, public ::testing::WithParamInterface<WifiCase> {};

TEST_P(WriteWifiTest, LastHabilitadoLineDecidesTheFinalSwitch)
{
    ASSERT_EQ(proxy.WriteProgram(GetParam().program), 0);
    EXPECT_EQ(TakeCommands(), Concat(kWritePrologue, GetParam().sentAfterPrologue));
    // A "Habilitando WIFI" notice appears exactly as often as the switch-on command is sent: zero
    // or one time here.
    EXPECT_EQ(Count(feedback.events, "+Habilitando WIFI"), Count(GetParam().sentAfterPrologue, "R HABILITADO Y"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteWifiTest,
    ::testing::Values(WifiCase{"UpperY", {"V1 9600", "R HABILITADO Y"}, {"V1 9600", "R HABILITADO Y"}},
                      WifiCase{"LowerY", {"R HABILITADO y", "V1 9600"}, {"V1 9600", "R HABILITADO Y"}},
                      WifiCase{"LastSaysNo", {"R HABILITADO Y", "V1 9600", "R HABILITADO N"}, {"V1 9600"}},
                      WifiCase{"LastSaysYes", {"R HABILITADO N", "R HABILITADO Y"}, {"R HABILITADO Y"}},
                      WifiCase{"NoHabilitadoLine", {"R SSID Yes", "V1 9600"}, {"R SSID Yes", "V1 9600"}},
                      WifiCase{"HabilitadoOutsideRLine", {"S1 HABILITADO Y"}, {"S1 HABILITADO Y"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultyRawCase {
    const char* name;
    std::string line;
    std::string message;
};

// Shown as the case's name in test names and failures.
void PrintTo(const FaultyRawCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<FaultyRawCase> FaultyRawCases()
{
    // Three bytes make six hex characters.
    const std::string hex = UpperHex(PatternBytes(3));
    std::string notHex = hex;
    // Replacing eight characters from position 0 takes the whole six-character string, leaving
    // "zz5gg5-1".
    notHex.replace(0, 8, "zz5gg5-1");
    return {
        {"ThreePieces", "C5 " + hex + " 7", "raw code: C5"},       {"NoSpace", "C5" + hex, "raw code: C5" + hex},
        {"Data1022", "C5 " + hex.substr(0, 1022), "raw code: C5"}, {"Data1026", "C5 " + hex + "AB", "raw code: C5"},
        {"NotHexadecimal", "C5 " + notHex, "raw code: C5"},
    };
}

class WriteFaultyRawTest : public ProxyFixture, public ::testing::WithParamInterface<FaultyRawCase> {};

// The program's check keeps such lines from a write; one that comes this far
// stops the write where it stands, never skipped nor sent as other bytes.
TEST_P(WriteFaultyRawTest, LineStopsTheWriteAsAFailure)
{
    const std::string& line = GetParam().line;
    // The faulty line comes second, after a good B1 and before a good C6, so the write must stop
    // on it.
    const ProgramLines program = {"B1 0 1", line, "C6 " + UpperHex(PatternBytes(6)), "V1 9600"};

    ASSERT_EQ(proxy.WriteProgram(program), -1);

    // Only the prologue and B1 went out; C6, which follows the faulty line, is never sent.
    EXPECT_EQ(TakeCommands(), Concat(kWritePrologue, {"B1 0 1"}));
    ASSERT_EQ(feedback.failures.size(), 1u);
    EXPECT_EQ(feedback.failures[0].original, GetParam().message);
    EXPECT_EQ(feedback.failures[0].content, ControllerContent::Incomplete);
    // The failure records an incomplete controller with exactly one line written.
    EXPECT_EQ(feedback.failures[0].linesWritten, 1u);
    // No block was sent, so the controller holds no raw code.
    EXPECT_TRUE(sim->RawCodes().empty());
    EXPECT_TRUE(proxy.KnownProgram().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteFaultyRawTest, ::testing::ValuesIn(FaultyRawCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The check installed by the front ends refuses before anything is sent.
TEST_F(WriteProgramTest, RefusedProgramSendsNothing)
{
    // Any message from the check refuses the program. This check refuses programs longer than one
    // line.
    proxy.SetWriteCheck([](const ProgramLines& lines) {
        return lines.size() > 1 ? std::vector<std::string>{"mal"} : std::vector<std::string>{};
    });
    EXPECT_EQ(proxy.WriteProgram({"B1 0 1", "V1 9600"}), -1);
    EXPECT_TRUE(TakeCommands().empty());
    // The check's messages are shown followed by a newline and kNothingSentText.
    EXPECT_EQ(feedback.messages, std::vector<std::string>{std::string("mal\n") + kNothingSentText});
    EXPECT_EQ(proxy.Content(), ControllerContent::Untouched);
    // Installs an empty check again.
    proxy.SetWriteCheck({});
}

TEST_F(WriteProgramTest, WriteToControllerTellsSuccessAndFailure)
{
    // WriteToController reports WriteProgram's result as true or false; a failure still shows its
    // message.
    EXPECT_TRUE(proxy.WriteToController({"V1 9600"}));
    sim->InjectFault(SimController::Fault::RefuseAll, "V1");
    EXPECT_FALSE(proxy.WriteToController({"V1 9600"}));
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"error: V1 9600"});
}

} // namespace
} // namespace proxytest
