// Stopping controller work: the user cancels in each phase, the operation
// stops at the next safe point, the message says exactly what the controller
// holds, and nothing counts as written.
#include "tests/link/ProxyTestSupport.h"

namespace proxytest {
namespace {

using Commands = std::vector<std::string>;

// The program the simulated controller holds before each cancel case. Only its B line is checked
// afterwards.
const ProgramLines kOld = {"B1 0 1", "N1 20DF10EF R 1"};
// The five lines to write. The third is a raw block, which shows up among the sent commands as
// "D3".
const ProgramLines kProgram = {"B2 0 1", "N2 20DF40BF R 1", "C3 " + UpperHex(PatternBytes(3)), "S1 Hola", "V1 9600"};

struct WriteCancelCase {
    const char* name;
    // Asked at each progress report; true means the user cancels at that point.
    std::function<bool(const ControllerProgress&)> when;
    Commands sent;             // the commands the controller received
    ControllerContent content; // what it holds afterwards
    // Also decides the checks on the stored B line and on raw code 3.
    std::size_t linesKept;     // of kProgram, when content is Incomplete
    const char* holds;         // the message's second line
};

// Shown as the case's name in test names and failures.
void PrintTo(const WriteCancelCase& c, std::ostream* out)
{
    *out << c.name;
}

bool InPhase(const ControllerProgress& progress, ControllerPhase phase)
{
    return progress.phase == phase;
}

std::vector<WriteCancelCase> WriteCancelCases()
{
    // Cancelling while connecting sends only "*". Cancelling while erasing still lets "@" run.
    // Cancelling at done 0 lets the first line finish, and cancelling at done 2 lets the raw block
    // finish, so the line under way always completes: 1 and 3 lines kept.
    return {
        {"WhileConnecting",
         [](const ControllerProgress& p) { return InPhase(p, ControllerPhase::Connecting); },
         {"*"},
         ControllerContent::Untouched,
         0,
         "El controlador conserva el programa que ten\xED"
         "a."},
        {"WhileErasing",
         [](const ControllerProgress& p) { return InPhase(p, ControllerPhase::Erasing); },
         {"*", "@"},
         ControllerContent::Nothing,
         0,
         "El controlador qued\xF3 sin programa."},
        {"AtTheFirstLine",
         [](const ControllerProgress& p) { return InPhase(p, ControllerPhase::Writing) && p.done == 0; },
         {"*", "@", "R HABILITADO N", "B2 0 1"},
         ControllerContent::Incomplete,
         1,
         "El controlador qued\xF3 con las primeras 1 de 5 l\xEDneas del programa."},
        {"DuringTheRawBlock",
         [](const ControllerProgress& p) { return InPhase(p, ControllerPhase::Writing) && p.done == 2; },
         {"*", "@", "R HABILITADO N", "B2 0 1", "N2 20DF40BF R 1", "D3"},
         ControllerContent::Incomplete,
         3,
         "El controlador qued\xF3 con las primeras 3 de 5 l\xEDneas del programa."},
    };
}

class WriteCancelTest : public ProxyFixture, public ::testing::WithParamInterface<WriteCancelCase> {
protected:
    // The old program is stored first so the Untouched case can show it survived.
    WriteCancelTest()
    {
        for (const std::string& line : kOld)
            sim->Store(line);
    }
};

TEST_P(WriteCancelTest, StopsAtTheNextSafePointAndSaysWhatTheControllerHolds)
{
    const WriteCancelCase& c = GetParam();
    feedback.cancelWhen = c.when;

    // A cancelled write reports failure.
    EXPECT_FALSE(proxy.WriteToController(kProgram));

    EXPECT_EQ(TakeCommands(), c.sent);
    ASSERT_EQ(feedback.failures.size(), 1u);
    const ControllerFailure& failure = feedback.failures[0];
    EXPECT_TRUE(failure.cancelled);
    // After a cancelled write the user is offered to write again. A cancelled read does not offer
    // this.
    EXPECT_TRUE(failure.offerWrite);
    EXPECT_EQ(failure.content, c.content);
    EXPECT_EQ(ControllerFailureMessage(failure), std::string("Grabaci\xF3n cancelada.\n") + c.holds);
    EXPECT_EQ(proxy.Content(), c.content);
    // After a cancel the proxy claims to know no program.
    EXPECT_TRUE(proxy.KnownProgram().empty());
    ExpectNoticesBalanced();

    // The controller holds exactly what the message says.
    const std::vector<std::string> stored = sim->Stored('B');
    // Untouched keeps the old B1 line, Nothing holds no B line, and any kept lines include B2.
    if (c.content == ControllerContent::Untouched)
        EXPECT_EQ(stored, std::vector<std::string>{"B1 0 1"});
    else if (c.linesKept == 0)
        EXPECT_TRUE(stored.empty());
    else
        EXPECT_EQ(stored, std::vector<std::string>{"B2 0 1"});
    // Raw code 3 is stored only once the raw block line was written.
    EXPECT_EQ(sim->RawCodes().count("3"), c.linesKept >= 3 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Phases, WriteCancelTest, ::testing::ValuesIn(WriteCancelCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class CancelTest : public ProxyFixture {};

TEST_F(CancelTest, AnEraseThatTakesItsTimeIsCancelledOnlyOnceItEnds)
{
    // A slow erase replaces the fixture's simulator, and the port must then point at the new
    // device for the proxy to reach it.
    sim = std::make_unique<SimController>([] {
        SimController::Options options = QuietOptions();
        options.eraseDelayMs = 300;
        return options;
    }());
    PortOverride() = sim->DevicePath();
    feedback.cancelWhen = [](const ControllerProgress& p) { return InPhase(p, ControllerPhase::Erasing); };

    EXPECT_FALSE(proxy.WriteToController(kProgram));

    // The cancel waits for the erase to end, and no program line follows it.
    EXPECT_EQ(TakeCommands(), (Commands{"*", "@"}));
    ASSERT_EQ(feedback.failures.size(), 1u);
    EXPECT_EQ(feedback.failures[0].content, ControllerContent::Nothing);
}

TEST_F(CancelTest, WritingAgainAfterACancelWritesTheWholeProgram)
{
    feedback.cancelWhen = [](const ControllerProgress& p) {
        return InPhase(p, ControllerPhase::Writing) && p.done == 1;
    };
    // One offer to write again is answered yes, so the cancelled write is followed by a full one.
    feedback.writesAsked = 1;

    EXPECT_TRUE(proxy.WriteToController(kProgram));

    ASSERT_EQ(feedback.failures.size(), 1u);
    EXPECT_EQ(proxy.KnownProgram(), kProgram);
    EXPECT_EQ(proxy.Content(), ControllerContent::Untouched);
    // The last line reached the controller, so the whole program was written the second time.
    EXPECT_EQ(sim->Stored('V'), std::vector<std::string>{"V1 9600"});
}

TEST_F(CancelTest, AReadStopsBetweenBlocksAndLeavesTheListAsItWas)
{
    for (const std::string& line : kProgram)
        sim->Store(line);
    sim->SetRawCode("3", PatternBytes(3));
    sim->SetRawCode("4", PatternBytes(4));
    feedback.cancelWhen = [](const ControllerProgress& p) {
        // Cancels once the read knows how many raw blocks it must fetch.
        return InPhase(p, ControllerPhase::Reading) && p.blocksTotal > 0;
    };
    // A marker that shows a cancelled read leaves the caller's list alone.
    ProgramLines lines = {"kept"};

    EXPECT_FALSE(proxy.ReadFromController(lines));

    EXPECT_EQ(lines, ProgramLines{"kept"});
    const Commands sent = TakeCommands();
    // Exactly one block was fetched before the cancel, and no S lines were asked for.
    EXPECT_EQ(Count(sent, "U3") + Count(sent, "U4"), 1);
    EXPECT_EQ(Count(sent, "S"), 0);
    ASSERT_EQ(feedback.failures.size(), 1u);
    EXPECT_FALSE(feedback.failures[0].offerWrite);
    EXPECT_EQ(ControllerFailureMessage(feedback.failures[0]),
              "Lectura cancelada. El controlador y el programa abierto siguen como estaban.");
    EXPECT_TRUE(proxy.KnownProgram().empty());
}

TEST_F(CancelTest, ALearnCancelledBeforeTheKeySendsNothing)
{
    feedback.cancelWhen = [](const ControllerProgress& p) { return InPhase(p, ControllerPhase::Connecting); };

    // -1 marks the cancel. Only "*" was sent, so the learn command never reached the controller.
    EXPECT_EQ(proxy.SendAndWait("L N1", "Pulse"), -1);

    EXPECT_EQ(TakeCommands(), Commands{"*"});
    ASSERT_EQ(feedback.failures.size(), 1u);
    EXPECT_EQ(ControllerFailureMessage(feedback.failures[0]), "Aprendizaje cancelado.");
}

TEST_F(CancelTest, ATestCancelledWhileWritingFirstSendsNoTest)
{
    // Testing a line first writes the source program. Cancelling at done 1 lets the second line
    // finish, so two lines are written and neither the raw block nor the test command is sent.
    source.program = kProgram;
    feedback.cancelWhen = [](const ControllerProgress& p) {
        return InPhase(p, ControllerPhase::Writing) && p.done == 1;
    };

    EXPECT_EQ(proxy.TestLine("B2"), -1);

    const Commands sent = TakeCommands();
    EXPECT_EQ(Count(sent, "T B2"), 0);
    EXPECT_EQ(Count(sent, "N2 20DF40BF R 1"), 1);
    EXPECT_EQ(Count(sent, "D3"), 0);
    ASSERT_EQ(feedback.failures.size(), 1u);
    EXPECT_EQ(feedback.failures[0].linesWritten, 2u);
    EXPECT_TRUE(proxy.KnownProgram().empty());
}

} // namespace
} // namespace proxytest
