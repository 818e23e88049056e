// Reading the program back from the simulated controller.
#include "tests/link/ProxyTestSupport.h"

namespace proxytest {
namespace {

class ReadProgramTest : public ProxyFixture {
protected:
    void StoreProgram()
    {
        // Extra spaces inside structured records and inside the S and R free text. The test
        // expects the first kind collapsed and the second kept.
        sim->Store("B1  0   1 ");
        sim->Store("M1 N1 D10 N2");
        sim->Store("N1 20DF10EF R 1");
        sim->Store("S1  PWR  ON ");
        sim->Store("V1 9600");
        sim->Store("A1 20DF10EF");
        sim->Store("R SSID Red  de casa");
        sim->SetRawCode("3", PatternBytes(3));
        // A 7-byte raw code whose first byte is 0xFF. The read leaves number 7 out, so such a
        // block counts as empty.
        std::vector<unsigned char> empty = PatternBytes(7);
        empty[0] = 0xFF;
        sim->SetRawCode("7", empty);
        sim->SetRawCode("12", PatternBytes(12));
    }
};

TEST_F(ReadProgramTest, ReadsEveryKindInOrderAndNormalisesSpacesOutsideFreeText)
{
    StoreProgram();
    ProgramLines lines;
    ASSERT_EQ(proxy.ReadProgram(lines), 0);

    // B, M and N come first, then "X" lists the raw numbers and each one is read with "U", then S,
    // V, A and R.
    EXPECT_EQ(TakeCommands(),
              (std::vector<std::string>{"*", "B", "M", "N", "X", "U3", "U7", "U12", "S", "V", "A", "R"}));
    const ProgramLines expected = {
        "B1 0 1",
        "M1 N1 D10 N2",
        "N1 20DF10EF R 1",
        "C3 " + UpperHex(PatternBytes(3)),
        "C12 " + UpperHex(PatternBytes(12)),
        "S1  PWR  ON ",
        "V1 9600",
        "A1 20DF10EF",
        "R SSID Red  de casa",
    };
    // The raw codes sit between N and S, in numeric order, and C7 is absent.
    EXPECT_EQ(lines, expected);
    // A successful read becomes the program the proxy takes the controller to hold.
    EXPECT_EQ(proxy.KnownProgram(), expected);
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_EQ(feedback.events, (std::vector<std::string>{"+Leyendo QMT. . .", "-Leyendo QMT. . ."}));
}

TEST_F(ReadProgramTest, RefusedListOfRawNumbersIsReadAsOneToThirty)
{
    sim->SetRawCode("30", PatternBytes(30));
    // When "X" is refused, the read falls back to asking U1 through U30, and the refusal itself is
    // not shown.
    sim->InjectFault(SimController::Fault::RefuseAll, "X");
    ProgramLines lines;
    ASSERT_EQ(proxy.ReadProgram(lines), 0);

    std::vector<std::string> expectedCommands = {"*", "B", "M", "N", "X"};
    for (int number = 1; number <= 30; ++number)
        expectedCommands.push_back("U" + std::to_string(number));
    for (const char* command : {"S", "V", "A", "R"})
        expectedCommands.push_back(command);
    EXPECT_EQ(TakeCommands(), expectedCommands);
    // Only number 30 has a code, so the other twenty-nine answers add no lines.
    EXPECT_EQ(lines, ProgramLines{"C30 " + UpperHex(PatternBytes(30))});
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(ReadProgramTest, BlocksWithoutBytesCountAsEmptyNumbers)
{
    sim->SetRawCode("4", PatternBytes(4));
    // Blocks with zero bytes: raw code 4 then reads as empty, both in the program and through
    // ReadRawIr.
    sim->SetBlockSize(0);
    ProgramLines lines;
    ASSERT_EQ(proxy.ReadProgram(lines), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(proxy.ReadRawIr("4"), "");
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(ReadProgramTest, ReadFromControllerTellsSuccessAndFailure)
{
    sim->Store("V1 9600");
    ProgramLines lines;
    // ReadFromController reports ReadProgram's result as true or false.
    EXPECT_TRUE(proxy.ReadFromController(lines));
    EXPECT_EQ(lines, ProgramLines{"V1 9600"});
    sim->InjectFault(SimController::Fault::RefuseAll, "V");
    ProgramLines none;
    EXPECT_FALSE(proxy.ReadFromController(none));
}

struct ReadFailureCase {
    const char* name;
    SimController::Fault fault;
    const char* commandPrefix;
    const char* message;
};

// Shown as the case's name in test names and failures.
void PrintTo(const ReadFailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadFailureTest : public ReadProgramTest, public ::testing::WithParamInterface<ReadFailureCase> {};

TEST_P(ReadFailureTest, LeavesTheCallersListAndKnownProgramEmpty)
{
    StoreProgram();
    // A successful write first gives the proxy a known program, so the test can show that the
    // failed read clears it.
    ASSERT_EQ(proxy.WriteProgram({"V1 9600"}), 0);
    // The program is stored again after the write, so the read meets every command that the cases
    // below hit.
    StoreProgram();
    // Only the read's own events are checked.
    feedback.events.clear();
    sim->InjectFault(GetParam().fault, GetParam().commandPrefix);

    // A failed read must leave the caller's existing line untouched.
    ProgramLines lines = {"kept"};
    EXPECT_EQ(proxy.ReadProgram(lines), -1);

    EXPECT_EQ(lines, ProgramLines{"kept"});
    // Even the known program left by the earlier write is dropped.
    EXPECT_TRUE(proxy.KnownProgram().empty());
    // The failure is shown once the notice has gone.
    EXPECT_EQ(feedback.events, (std::vector<std::string>{"+Leyendo QMT. . .", "-Leyendo QMT. . .",
                                                         std::string("!") + GetParam().message}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFailureTest,
    ::testing::Values(ReadFailureCase{"RefusedLastCommand", SimController::Fault::RefuseAll, "R", "error: R"},
                      ReadFailureCase{"BadBlockEnd", SimController::Fault::BadBlockEnd, "U12", "error: U12"},
                      ReadFailureCase{"WrongIdentification", SimController::Fault::WrongIdentification, "*",
                                      "hardware not found"},
                      ReadFailureCase{"SilentMidRead", SimController::Fault::Silence, "A", "timeout"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace proxytest
