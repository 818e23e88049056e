// Learning codes: the learn command under its notice, then the learned code
// read back the way the tables do.
#include "tests/link/ProxyTestSupport.h"

namespace proxytest {
namespace {

struct LearnCase {
    const char* name;
    const char* learnCommand;
    // The simulator setter that prepares the learned value, called through a member pointer so one
    // test covers both the alias kind and the NEC kind.
    void (SimController::*teach)(const std::string&);
    const char* learned;
    const char* query;
    const char* expectedLine;
};

// Shown as the case's name in test names and failures.
void PrintTo(const LearnCase& c, std::ostream* out)
{
    *out << c.name;
}

class LearnTextTest : public ProxyFixture, public ::testing::WithParamInterface<LearnCase> {};

TEST_P(LearnTextTest, LearnedCodeComesBackFromTheQuery)
{
    const LearnCase& c = GetParam();
    (sim.get()->*c.teach)(c.learned);
    // A code already stored under a different number, so the query returns more than the learned
    // line.
    sim->Store("A2 00FF00FF");

    // The learn command; the learned code is read back afterwards by the query.
    ASSERT_EQ(proxy.SendAndWait(c.learnCommand), 0);
    ProgramLines lines = {"kept"};
    ASSERT_EQ(proxy.QueryLines(c.query, lines), 0);

    // Each operation opens its own link, which starts with the identification command "*".
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"*", c.learnCommand, "*", c.query}));
    // QueryLines appends to the caller's list, so the line that was already there stays first.
    EXPECT_EQ(lines.front(), "kept");
    // The learned line must appear exactly once among the query's lines.
    EXPECT_EQ(Count(lines, c.expectedLine), 1);
    // Only the learn waits under a notice; the query shows none.
    EXPECT_EQ(feedback.events, (std::vector<std::string>{"+Esperando . . .", "-Esperando . . ."}));
    EXPECT_TRUE(feedback.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LearnTextTest,
                         ::testing::Values(LearnCase{"Alias", "A3 L", &SimController::SetLearnedAliasCode, "20DF10EF",
                                                     "A", "A3 20DF10EF"},
                                           LearnCase{"Nec", "N4 L", &SimController::SetLearnedNecFields, "20DF40BF N 2",
                                                     "N", "N4 20DF40BF N 2"}),
                         [](const auto& info) { return std::string(info.param.name); });

class LearnRawTest : public ProxyFixture {};

TEST_F(LearnRawTest, LearnedRawCodeIsReadAsALine)
{
    // A 60-byte learned code, plus an unrelated raw code 2 stored beforehand.
    sim->SetLearnedRawCode(PatternBytes(60));
    sim->SetRawCode("2", PatternBytes(2));

    ASSERT_EQ(proxy.SendAndWait("C6"), 0);
    // ReadRawIr asks with "U" and the number, and returns the whole program line: "C6 " followed
    // by upper-case hex.
    EXPECT_EQ(proxy.ReadRawIr("6"), "C6 " + UpperHex(PatternBytes(60)));
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"*", "C6", "*", "U6"}));

    ProgramLines lines;
    ASSERT_EQ(proxy.QueryLines("C6", lines), 0);
    // A raw query lists the numbers with "X" and then reads each with "U". It returns every raw
    // code in numeric order, not only C6.
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"*", "X", "U2", "U6"}));
    EXPECT_EQ(lines, (ProgramLines{"C2 " + UpperHex(PatternBytes(2)), "C6 " + UpperHex(PatternBytes(60))}));
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(LearnRawTest, NumberWithoutCodeGivesAnEmptyLineSilently)
{
    // With no code under number 9, the result is empty text and no notice or message is shown.
    EXPECT_EQ(proxy.ReadRawIr("9"), "");
    EXPECT_TRUE(feedback.events.empty());
}

TEST_F(LearnRawTest, RefusedLearnIsShownAfterItsNoticeCloses)
{
    sim->InjectFault(SimController::Fault::RefuseAll, "N7");
    EXPECT_EQ(proxy.SendAndWait("N7 L"), -1);
    EXPECT_EQ(feedback.events, (std::vector<std::string>{"+Esperando . . .", "-Esperando . . .", "!error: N7 L"}));
}

TEST_F(LearnRawTest, AKeyThatNeverComesIsSaidSoAfterTheCountdown)
{
    sim = std::make_unique<SimController>([] {
        SimController::Options options = QuietOptions();
        options.learnDelayMs = 1500; // past the per-byte timeout of 1 s
        return options;
    }());
    PortOverride() = sim->DevicePath();

    // The second argument becomes the subject shown while waiting for the key.
    EXPECT_EQ(proxy.SendAndWait("N7 L", "Pulse N7"), -1);

    ASSERT_FALSE(feedback.progress.empty());
    const ControllerProgress& waiting = feedback.progress.back();
    EXPECT_EQ(waiting.phase, ControllerPhase::WaitingForKey);
    // The countdown announces 1 s, the per-byte timeout that the 1.5 s learn delay outlasts.
    EXPECT_EQ(waiting.announcedSeconds, 1u);
    EXPECT_EQ(waiting.subject, "Pulse N7");
    ASSERT_EQ(feedback.failures.size(), 1u);
    // noKey marks the failure as a key that never arrived, which gets its own message instead of
    // "timeout".
    EXPECT_TRUE(feedback.failures[0].noKey);
    EXPECT_EQ(ControllerFailureMessage(feedback.failures[0]), "No lleg\xF3 ninguna tecla.");
}

TEST_F(LearnRawTest, RefusedQueryIsShown)
{
    ProgramLines lines;
    sim->InjectFault(SimController::Fault::RefuseAll, "A");
    EXPECT_EQ(proxy.QueryLines("A", lines), -1);
    // A refused query leaves the caller's list empty.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"error: A"});
}

} // namespace
} // namespace proxytest
