// Operations when the controller is missing, refuses to talk, falls silent or
// is unplugged: each fails with one message, closes its notices and leaves the
// next operation free to work.
#include <functional>
#include <ostream>

#include "link/CommPortList.h"
#include "tests/link/ProxyTestSupport.h"

namespace proxytest {
namespace {

// One operation run against a controller that cannot be reached; the name also becomes part of
// each case's test name.
struct Operation {
    const char* name;
    // True only when the call failed the way every absence should make it fail: -1 with the
    // caller's list still empty, or empty text from ReadRawIr. A call that filled the list does
    // not count as failed.
    std::function<bool(ControllerProxy&)> failed;
};

std::vector<Operation> Operations()
{
    // Seven operations; paired with the five absences they make thirty-five cases.
    return {
        {"WriteProgram", [](ControllerProxy& p) { return p.WriteProgram({"V1 9600"}) == -1; }},
        {"ReadProgram",
         [](ControllerProxy& p) {
             ProgramLines l;
             return p.ReadProgram(l) == -1 && l.empty();
         }},
        {"TestLine", [](ControllerProxy& p) { return p.TestLine("B1") == -1; }},
        {"SendAndWait", [](ControllerProxy& p) { return p.SendAndWait("A1 L") == -1; }},
        {"ReadRawIr", [](ControllerProxy& p) { return p.ReadRawIr("1").empty(); }},
        {"QueryLines",
         [](ControllerProxy& p) {
             ProgramLines l;
             // The "A" query returns stored text lines, unlike the "C" query below.
             return p.QueryLines("A", l) == -1 && l.empty();
         }},
        {"QueryRawLines",
         [](ControllerProxy& p) {
             ProgramLines l;
             // A "C" query goes through the raw IR codes (listed with "X", read with "U"), so it
             // takes a different path from the "A" query above.
             return p.QueryLines("C1", l) == -1 && l.empty();
         }},
    };
}

// Ways the controller can be out of reach: no port found at all, the port unplugged, a wrong or
// missing identification reply, or no reply at all.
enum class Absence { NoPortListed, PortGone, WrongIdentification, NoIdentificationLine, Silent };

struct NoControllerCase {
    Absence absence;
    Operation operation;
};

std::string AbsenceName(Absence absence)
{
    switch (absence) {
    case Absence::NoPortListed:
        return "NoPortListed";
    case Absence::PortGone:
        return "PortGone";
    case Absence::WrongIdentification:
        return "WrongIdentification";
    case Absence::NoIdentificationLine:
        return "NoIdentificationLine";
    case Absence::Silent:
        return "Silent";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

std::vector<NoControllerCase> NoControllerCases()
{
    std::vector<NoControllerCase> cases;
    // Absence is the outer loop, so the cases come grouped by absence, each with all seven
    // operations.
    for (Absence absence : {Absence::NoPortListed, Absence::PortGone, Absence::WrongIdentification,
                            Absence::NoIdentificationLine, Absence::Silent})
        for (const Operation& operation : Operations())
            cases.push_back({absence, operation});
    return cases;
}

class NoControllerTest : public ProxyFixture, public ::testing::WithParamInterface<NoControllerCase> {
protected:
    void SetUp() override
    {
        // Each absence is set up before the test body runs, either on the fixture's simulator or
        // on port discovery.
        switch (GetParam().absence) {
        case Absence::NoPortListed:
            // Nothing announced and no machine port carries the device name.
            PortOverride().clear();
            CommPortListRoots(emptyDir);
            break;
        case Absence::PortGone:
            // The simulated controller is unplugged, so the port the proxy was given no longer
            // answers.
            sim->Disconnect();
            break;
        case Absence::WrongIdentification:
            sim->InjectFault(SimController::Fault::WrongIdentification);
            break;
        case Absence::NoIdentificationLine:
            sim->InjectFault(SimController::Fault::NoIdentificationLine);
            break;
        case Absence::Silent:
            sim->InjectFault(SimController::Fault::Silence);
            break;
        }
    }

    // Discovery looks under two subfolders of dir; with emptyDir neither exists, so nothing can be
    // listed.
    static void CommPortListRoots(const std::string& dir)
    {
        CommPortList::SetDiscoveryRootsForTesting(dir + "/sys", dir + "/ports");
    }

    // A folder under the test temp directory that this test never creates.
    const std::string emptyDir = ::testing::TempDir() + "zentrola-no-such-folder";
};

TEST_P(NoControllerTest, FailsWithHardwareNotFoundShownOnce)
{
    EXPECT_TRUE(GetParam().operation.failed(proxy));
    // All five absences must show the same single message, so the user cannot tell a missing port
    // from a silent or wrongly identified device.
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"hardware not found"});
    // A failed contact leaves no program counted as the controller's.
    EXPECT_TRUE(proxy.KnownProgram().empty());
    // Every busy notice opened by the operation must also have been closed.
    ExpectNoticesBalanced();
}

// Shown as the case's name in test names and failures.
void PrintTo(const NoControllerCase& c, std::ostream* out)
{
    *out << AbsenceName(c.absence) << "_" << c.operation.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NoControllerTest, ::testing::ValuesIn(NoControllerCases()), [](const auto& info) {
    // The names come out as, for example, "Silent_ReadRawIr". Both name tables use only letters,
    // so the generated names are valid and unique.
    return AbsenceName(info.param.absence) + "_" + info.param.operation.name;
});

class WriteFirstTest : public ProxyFixture {};

TEST_F(WriteFirstTest, TestThatMustWriteFirstShowsTheMissingControllerOnceFromTheWrite)
{
    // With the controller unplugged, a test whose program has not been written yet fails while
    // writing that program.
    sim->Disconnect();
    source.program = {"B1 0 1"};
    EXPECT_EQ(proxy.TestLine("B1"), -1);
    // The write's notice opens and closes before the message (marked "!"). No "Probando" notice
    // appears, because the test command is never reached.
    EXPECT_EQ(feedback.events,
              (std::vector<std::string>{"+Grabando QMT . . .", "-Grabando QMT . . .", "!hardware not found"}));
}

// The link opened; then the controller misbehaves in the middle of a write.
struct MidWriteCase {
    const char* name;
    SimController::Fault fault;
    // The command, matched by its start, whose exchange the fault hits.
    const char* commandPrefix;
    // How many bytes of that exchange get through before the fault takes effect.
    std::size_t afterBytes;
    // The one message the user must see.
    const char* message;
    bool programKnown; // the proxy takes the program as written
};

// Shown as the case's name in test names and failures.
void PrintTo(const MidWriteCase& c, std::ostream* out)
{
    *out << c.name;
}

class MidWriteFailureTest : public ProxyFixture, public ::testing::WithParamInterface<MidWriteCase> {};

TEST_P(MidWriteFailureTest, EndsTheWriteAndTheNextOperationWorks)
{
    // One of each kind that a mid-write fault can hit: a plain record, a raw code sent as block
    // "D2", a NEC line and the WiFi switch-on.
    const ProgramLines program = {"B1 0 1", "C2 " + UpperHex(PatternBytes(2)), "N1 20DF10EF R 1", "R HABILITADO Y"};
    sim->InjectFault(GetParam().fault, GetParam().commandPrefix, GetParam().afterBytes);

    EXPECT_EQ(proxy.WriteProgram(program), -1);

    EXPECT_EQ(feedback.messages, std::vector<std::string>{GetParam().message});
    // The message is the last event, which shows it came after every notice had closed.
    EXPECT_EQ(feedback.events.back(), std::string("!") + GetParam().message); // after the notices went
    ExpectNoticesBalanced();
    // In every listed case programKnown is false, so the failed write leaves no program counted as
    // the controller's.
    EXPECT_EQ(proxy.KnownProgram(), GetParam().programKnown ? program : ProgramLines());

    // To recover, a fault that left the link up is cleared. An unplugged simulator is instead
    // replaced with a fresh one, and the proxy is pointed at its device, as if it had been plugged
    // in again.
    if (sim->Connected()) {
        sim->ClearFault();
    } else {
        sim = std::make_unique<SimController>(QuietOptions());
        PortOverride() = sim->DevicePath();
    }
    feedback.messages.clear();
    // The same write then succeeds without a message, which shows the failed write released the
    // port.
    EXPECT_EQ(proxy.WriteProgram(program), 0);
    EXPECT_TRUE(feedback.messages.empty());
    // The second write delivered raw code 2 as bytes to the controller.
    EXPECT_EQ(sim->RawCodes().count("2"), 1u);
    EXPECT_EQ(proxy.KnownProgram(), program);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MidWriteFailureTest,
    ::testing::Values(MidWriteCase{"SilentAtLine", SimController::Fault::Silence, "N1", 0, "timeout", false},
                      MidWriteCase{"SilentDuringErase", SimController::Fault::Silence, "@", 0, "timeout", false},
                      MidWriteCase{"BlockBytesSwallowed", SimController::Fault::DropBytes, "D2", 100, "timeout", false},
                      MidWriteCase{"RefusedWifiSwitch", SimController::Fault::RefuseAll, "R HABILITADO Y", 0,
                                   "error: R HABILITADO Y", false},
                      MidWriteCase{"BadAcknowledgement", SimController::Fault::BadAck, "D2", 40, "error: D2", false},
                      MidWriteCase{"HeaderWithoutCount", SimController::Fault::HeaderWithoutCount, "D2", 0, "error: D2",
                                   false},
                      MidWriteCase{"UnpluggedInBlock", SimController::Fault::DisconnectMidExchange, "D2", 20,
                                   "read port error", false},
                      MidWriteCase{"UnpluggedAtLine", SimController::Fault::DisconnectMidExchange, "B1", 3,
                                   "read port error", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TheControllerProxyTest, IsOneInstanceAndRunsSilentlyWithoutFeedback)
{
    TimeoutsShortened timeouts;
    // The accessor returns the same instance on every call.
    EXPECT_EQ(&TheControllerProxy(), &TheControllerProxy());

    SimController sim(QuietOptions());
    PortOverride() = sim.DevicePath();
    // Every command starting with "T" is refused.
    sim.InjectFault(SimController::Fault::RefuseAll, "T");
    EXPECT_EQ(TheControllerProxy().TestLine("B1"), -1); // nothing installed: empty program, no window
    sim.Disconnect();
    // WriteToController reports the write's failure on the unplugged port as false.
    EXPECT_FALSE(TheControllerProxy().WriteToController({"B1 0 1"}));
}

} // namespace
} // namespace proxytest
