// Testing one item: the program is written first only when the controller
// may hold another one.
#include "tests/link/ProxyTestSupport.h"

namespace proxytest {
namespace {

// No raw codes and no WiFi switch-on, so a write sends these lines verbatim after the prologue.
const ProgramLines kProgram = {"B1 0 1", "M1 N1 D10 N2", "N1 20DF10EF R 1", "V1 9600"};

class TestLineTest : public ProxyFixture {
protected:
    // The program each test compares against what the proxy believes the controller holds.
    TestLineTest() { source.program = kProgram; }

    // The traffic of a test that must write first: one link for identification, erase, WiFi off
    // and the program lines, then a second link with "*" and "T " plus the target. With kProgram
    // and "B1" that is nine commands.
    static std::vector<std::string> WriteAndTest(const ProgramLines& program, const std::string& target)
    {
        std::vector<std::string> commands = {"*", "@", "R HABILITADO N"};
        commands.insert(commands.end(), program.begin(), program.end());
        commands.push_back("*");
        commands.push_back("T " + target);
        return commands;
    }
};

TEST_F(TestLineTest, TwoTestsInARowWriteOnce)
{
    ASSERT_EQ(proxy.TestLine("B1"), 0);
    EXPECT_EQ(TakeCommands(), WriteAndTest(kProgram, "B1"));
    ASSERT_EQ(proxy.TestLine("N1"), 0);
    // The second test writes nothing; it sends only the new link's identification and the test
    // command.
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"*", "T N1"}));

    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_EQ(feedback.events.front(), "+Grabando QMT . . .");
    // The last five events: the end of the write's notice, then two pairs of test notices. The
    // events before them are the write's per-line notices.
    const std::vector<std::string> tail(feedback.events.end() - 5, feedback.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"-Grabando QMT . . .", "+Probando . . .", "-Probando . . .",
                                              "+Probando . . .", "-Probando . . ."}));
}

TEST_F(TestLineTest, AnEditBetweenTestsWritesAgain)
{
    ASSERT_EQ(proxy.TestLine("B1"), 0);
    TakeCommands();
    // Changing any line makes the source differ from the known program, so the next test writes
    // again.
    source.program[3] = "V1 19200";
    ASSERT_EQ(proxy.TestLine("B1"), 0);
    EXPECT_EQ(TakeCommands(), WriteAndTest(source.program, "B1"));
}

TEST_F(TestLineTest, AFailedWriteShowsOneMessageAndTheNextTestWritesAgain)
{
    sim->InjectFault(SimController::Fault::RefuseAll, "N1");
    EXPECT_EQ(proxy.TestLine("B1"), -1);
    // The refused write stops before the test command is sent.
    EXPECT_EQ(Count(TakeCommands(), "T B1"), 0);
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"error: N1 20DF10EF R 1"});
    EXPECT_EQ(feedback.events.back(), "!error: N1 20DF10EF R 1"); // after its notices went
    ExpectNoticesBalanced();
    // The failed write leaves no known program, so once the fault is cleared the next test writes
    // everything again.
    EXPECT_TRUE(proxy.KnownProgram().empty());

    sim->ClearFault();
    ASSERT_EQ(proxy.TestLine("B1"), 0);
    EXPECT_EQ(TakeCommands(), WriteAndTest(kProgram, "B1"));
}

TEST_F(TestLineTest, AfterAReadNothingIsWrittenWhenTheTablesReproduceIt)
{
    for (const std::string& line : kProgram)
        sim->Store(line);
    ProgramLines read;
    ASSERT_EQ(proxy.ReadProgram(read), 0);
    // The program just read becomes the source. It matches the known program the read set, so
    // nothing is written.
    source.program = read;
    TakeCommands();

    ASSERT_EQ(proxy.TestLine("M1"), 0);
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"*", "T M1"}));
}

TEST_F(TestLineTest, EmptyProgramMatchesTheEmptyStartState)
{
    // Both the source and the proxy's starting known program are empty, so no write happens even
    // though the controller holds B1.
    source.program.clear();
    sim->Store("B1 0 1");
    ASSERT_EQ(proxy.TestLine("B1"), 0);
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"*", "T B1"}));
}

// A failure is shown once the notice has gone: never a message over a notice.
TEST_F(TestLineTest, RefusedTestIsShownAfterItsNoticeCloses)
{
    ASSERT_EQ(proxy.TestLine("B1"), 0);
    feedback.events.clear();
    // B9 is not in the program, and the controller refuses to test it.
    EXPECT_EQ(proxy.TestLine("B9"), -1);
    EXPECT_EQ(feedback.events, (std::vector<std::string>{"+Probando . . .", "-Probando . . .", "!error: T B9"}));
    // A refused test keeps the written program counted as the controller's.
    EXPECT_EQ(proxy.KnownProgram(), kProgram);
}

TEST_F(TestLineTest, TheWriteFirstIsAskedAndARefusalSendsNothing)
{
    // A refused confirmation stops the operation before any link is opened.
    feedback.confirmWrite = false;
    EXPECT_EQ(proxy.TestLine("B1"), -1);
    EXPECT_TRUE(TakeCommands().empty());
    // confirmed records each program that was offered for confirmation.
    EXPECT_EQ(feedback.confirmed, std::vector<ProgramLines>{kProgram});
    EXPECT_TRUE(feedback.messages.empty());

    feedback.confirmWrite = true;
    ASSERT_EQ(proxy.TestLine("B1"), 0);
    ASSERT_EQ(proxy.TestLine("N1"), 0); // written: not asked again
    // One confirmation per write: the refused one and the accepted one.
    EXPECT_EQ(feedback.confirmed.size(), 2u);
}

TEST_F(TestLineTest, AControllerHoldingAnotherProgramIsSaidSoAndTheOpenOneWrittenOnRequest)
{
    ASSERT_EQ(proxy.TestLine("B1"), 0);
    // A second proxy writes its own program to the same device, so the controller no longer holds
    // what the first proxy wrote.
    ControllerProxy other; // someone else programs the controller meanwhile
    ASSERT_EQ(other.WriteProgram({"B5 0 1"}), 0);
    TakeCommands();
    // Set before the refused test; the expected commands below show the offered write being
    // carried out.
    feedback.writesAsked = 1;

    ASSERT_EQ(proxy.TestLine("N1"), 0);

    ASSERT_EQ(feedback.failures.size(), 1u);
    EXPECT_TRUE(feedback.failures[0].offerWrite);
    EXPECT_EQ(ControllerFailureMessage(feedback.failures[0]),
              "El controlador tiene otro programa: no conoce lo que se quiso probar (\xABN1\xBB).\nerror: T N1");
    std::vector<std::string> expected = {"*", "T N1"};
    const std::vector<std::string> writeAndTest = WriteAndTest(kProgram, "N1");
    expected.insert(expected.end(), writeAndTest.begin(), writeAndTest.end());
    // First the refused test on its own link, then the full write and the test again.
    EXPECT_EQ(TakeCommands(), expected);
    EXPECT_EQ(proxy.KnownProgram(), kProgram);
}

} // namespace
} // namespace proxytest
