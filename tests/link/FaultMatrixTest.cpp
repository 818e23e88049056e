// Faults of the controller and of the machine, each during writing, reading,
// testing and learning, through the real serial layer against the simulated
// controller. For every case: the one message the user sees, the value the
// operation returns, the caller's lines left as they were, every notice
// closed, the port closed again (a following operation works), and no wait
// beyond what the link's per-byte timeouts allow.
//
// With ZENTROLA_FAULT_TABLE=<file> the cases are also written into that file
// as a Markdown table; docs/fault-table.md is made that way.
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "link/CommPortList.h"
#include "link/SerialPort.h"
#include "tests/link/HostilePeer.h"
#include "tests/link/ProxyTestSupport.h"

namespace proxytest {
namespace {

using F = SimController::Fault;
using Clock = std::chrono::steady_clock;

// The per-byte normal timeout in milliseconds. The constructor installs it for every case, and the
// time bound is built from it.
constexpr unsigned kNormalMs = 300;
// The quiet gap that ends each drain, installed the same way.
constexpr unsigned kDrainMs = 10;
// On top of each bound: a loaded machine, the sanitizers.
constexpr unsigned kSlackMs = 1500;

// The message of every case in which no controller is reached or identified.
const char* const kNotFound = "hardware not found";

enum class Op { Write, Read, Test, LearnNec, LearnRaw };
// The order in which each fault's cases are added, and so the order of the table's rows.
const Op kEveryOp[] = {Op::Write, Op::Read, Op::Test, Op::LearnNec, Op::LearnRaw};

// Readable operation names, used in the table and in failure output.
const char* OpName(Op op)
{
    switch (op) {
    case Op::Write:
        return "write";
    case Op::Read:
        return "read";
    case Op::Test:
        return "test";
    case Op::LearnNec:
        return "learn NEC";
    case Op::LearnRaw:
        return "learn raw IR";
    }
    return "";
}

// Letter-only forms of the operations, joined onto the case ids that name the tests.
const char* OpId(Op op)
{
    switch (op) {
    case Op::Write:
        return "Write";
    case Op::Read:
        return "Read";
    case Op::Test:
        return "Test";
    case Op::LearnNec:
        return "LearnNec";
    case Op::LearnRaw:
        return "LearnRaw";
    }
    return "";
}

// Every record kind, a raw IR code among them, and the wireless switch.
ProgramLines FullProgram()
{
    return {"B1 0 1",      "M1 N1 D10 N1", "N1 20DF10EF R 1", "C2 " + UpperHex(PatternBytes(2)), "S1 PWR ON", "V1 9600",
            "A1 20DF10EF", "R SSID casa",  "R HABILITADO Y"};
}

// The NEC fields the simulator hands back after learning; the learn query must return them under
// N5.
const char* const kLearnedNec = "20DF40BF N 2";

// BlockHeader(512), for example, is "BLOCK 512\r\n", 11 bytes.
std::string BlockHeader(std::size_t count)
{
    return "BLOCK " + std::to_string(count) + "\r\n";
}

// The bytes of a reply to "U" after its echo line, with a header of its own.
std::string BlockReplyCounting(std::size_t count)
{
    // Only two bytes follow the header, whatever the count says. With a count of 600 the reader
    // keeps waiting for block bytes, which is why the CountLarger read cases expect "timeout".
    const std::vector<unsigned char> bytes = PatternBytes(2);
    return BlockHeader(count) + std::string(bytes.begin(), bytes.end()) + "\r\nEND\r\nCRC 0000\r\nok\r\n";
}

// Bytes of a reply before its n-th block byte: the echo line and the header.
std::size_t IntoBlock(const std::string& command, std::size_t blockBytes)
{
    // The echo is the command plus "\r\n", and the header assumes a 512-byte block.
    // IntoBlock("D2", 64) = 2 + 2 + 11 + 64 = 79.
    return command.size() + 2 + BlockHeader(512).size() + blockBytes;
}

// How the fault comes about, and before which step of the operation (the
// learn flows have two: the learn command, then reading the code back).
struct Trigger {
    // Controller means a fault or a script inside the simulator. The other kinds remove, hold or
    // replace the port on the machine's side.
    enum class Kind { Controller, NoPort, HeldPort, Babbler };
    Kind kind = Kind::Controller;
    // None leaves the simulator without a fault, as in pure script triggers.
    F fault = F::None;
    std::string prefix;
    std::size_t afterBytes = 0;
    std::string scriptCommand; // answered with scriptReply after its echo line
    std::string scriptReply;
    // 0 arms the trigger before the operation's first step, 1 before its second; only the learn
    // flows have a second step.
    int step = 0;
};

// A simulator fault on commands starting with prefix, taking effect after afterBytes of the
// exchange.
Trigger Inject(F fault, std::string prefix, std::size_t afterBytes = 0, int step = 0)
{
    Trigger trigger;
    trigger.fault = fault;
    trigger.prefix = std::move(prefix);
    trigger.afterBytes = afterBytes;
    trigger.step = step;
    return trigger;
}

// A command answered with a fixed reply after its echo line.
Trigger Script(std::string command, std::string reply, int step = 0)
{
    Trigger trigger;
    trigger.scriptCommand = std::move(command);
    trigger.scriptReply = std::move(reply);
    trigger.step = step;
    return trigger;
}

// The scripted reply, and the line dead after its first bytes.
Trigger ScriptThenUnplug(const std::string& command, std::string reply, std::size_t afterBytes)
{
    // The scripted reply starts, then the line dies after afterBytes, counted from the echo line
    // the same way IntoBlock counts.
    Trigger trigger = Script(command, std::move(reply));
    trigger.fault = F::DisconnectMidExchange;
    trigger.prefix = command;
    trigger.afterBytes = afterBytes;
    return trigger;
}

// A machine-side trigger; it uses no simulator fault or script.
Trigger Machine(Trigger::Kind kind)
{
    Trigger trigger;
    trigger.kind = kind;
    return trigger;
}

struct Expected {
    std::string message;       // empty: nothing shown, the operation succeeds
    int waits = 0;             // per-byte timeouts waited out on the way
    bool programKnown = false; // write, test: the lines were all sent
};

// A message with no timeout waited out, and no program counted as written.
Expected Shows(std::string message)
{
    return {std::move(message), 0, false};
}
// One per-byte timeout is waited out before "timeout" is shown.
Expected TimesOut()
{
    return {"timeout", 1, false};
}
// The write finished before the failure, so the program stays known.
Expected ShowsAfterWriting(std::string message)
{
    return {std::move(message), 0, true};
}

struct MatrixCase {
    // The fault as the table describes it.
    std::string fault;
    // The test's name stem, made unique by the operation appended in add.
    std::string id;
    Op op;
    Trigger trigger;
    Expected expected;
};

void PrintTo(const MatrixCase& c, std::ostream* out)
{
    *out << c.fault << " / " << OpName(c.op);
}

// Builds the whole matrix: each group adds one case per operation the fault applies to.
std::vector<MatrixCase> Cases()
{
    std::vector<MatrixCase> cases;
    // The table names the command a fault hits, unless the fault names it.
    auto add = [&cases](std::string fault, const std::string& id, Op op, Trigger trigger, Expected expected) {
        // scriptCommand takes precedence, so a scripted case with an unplug names its command only
        // once.
        const std::string& command = trigger.scriptCommand.empty() ? trigger.prefix : trigger.scriptCommand;
        // For example, "silence before the reply" with prefix "D2" becomes "silence before the
        // reply, at `D2`". "`?` to `*`" already holds a backtick and stays as it is.
        if (!command.empty() && fault.find('`') == std::string::npos)
            fault += ", at `" + command + "`";
        // Ids such as "SilenceBefore_Write". Each id and operation pair must be unique, since
        // together they name the test.
        cases.push_back({fault, id + "_" + OpId(op), op, std::move(trigger), std::move(expected)});
    };
    auto refused = [&add](Op op, const std::string& command, int step, Expected expected) {
        // "R HABILITADO N", for example, becomes "R_HABILITADO_N", giving the test name
        // "RefusedR_HABILITADO_N_Write".
        std::string id = command == "*" ? "Identification" : command == "@" ? "Erase" : command;
        for (char& c : id)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        add("`?` to `" + command + "`", "Refused" + id, op, Inject(F::RefuseAll, command, 0, step),
            std::move(expected));
    };

    for (Op op : kEveryOp)
        add("controller absent", "Absent", op, Machine(Trigger::Kind::NoPort), Shows(kNotFound));
    for (Op op : kEveryOp)
        add("port held by another program", "PortHeld", op, Machine(Trigger::Kind::HeldPort), Shows(kNotFound));
    // The drain before the identification ends at its limit instead of
    // waiting for a quiet moment that never comes.
    for (Op op : kEveryOp)
        add("a device that never stops sending, in the controller's place", "Babbler", op,
            Machine(Trigger::Kind::Babbler), Shows(kNotFound));
    for (Op op : kEveryOp)
        add("wrong identification", "WrongIdentification", op, Inject(F::WrongIdentification, ""), Shows(kNotFound));

    const std::string silentBefore = "silence before the reply";
    add(silentBefore, "SilenceBefore", Op::Write, Inject(F::Silence, "D2"), TimesOut());
    add(silentBefore, "SilenceBefore", Op::Read, Inject(F::Silence, "X"), TimesOut());
    // The test's write finishes before "T" goes silent, so the program stays known.
    add(silentBefore, "SilenceBefore", Op::Test, Inject(F::Silence, "T"), {"timeout", 1, true});
    add(silentBefore, "SilenceBefore", Op::LearnNec, Inject(F::Silence, "N5 L"), TimesOut());
    // Step 1: U6 reads the code back after "C6" was learned.
    add(silentBefore, "SilenceBefore", Op::LearnRaw, Inject(F::Silence, "U6", 0, 1), TimesOut());

    const std::string silentWithin = "silence in the middle of a reply";
    add(silentWithin, "SilenceWithin", Op::Write, Inject(F::DropBytes, "D2", 100), TimesOut());
    // The reply stops in the middle of its second line.
    add(silentWithin, "SilenceWithin", Op::Read, Script("N", "N1 20DF10EF R 1\r\nN2 20"), TimesOut());
    add(silentWithin, "SilenceWithin", Op::Test, Script("T B1", "o"), {"timeout", 1, true});
    add(silentWithin, "SilenceWithin", Op::LearnNec, Script("N", "N5 20DF", 1), TimesOut());
    // A header for 512 bytes, then only 100 bytes and nothing more.
    add(silentWithin, "SilenceWithin", Op::LearnRaw, Script("U6", BlockHeader(512) + std::string(100, '\x11'), 1),
        TimesOut());

    for (Op op : kEveryOp)
        refused(op, "*", 0, Shows(kNotFound));
    refused(Op::Write, "@", 0, Shows("error: @"));
    refused(Op::Write, "R HABILITADO N", 0, Shows("error: R HABILITADO N"));
    refused(Op::Write, "N1 20DF10EF R 1", 0, Shows("error: N1 20DF10EF R 1"));
    refused(Op::Write, "D2", 0, Shows("error: D2"));
    refused(Op::Write, "R HABILITADO Y", 0, Shows("error: R HABILITADO Y"));
    refused(Op::Read, "B", 0, Shows("error: B"));
    refused(Op::Read, "X", 0, Shows("")); // read as the numbers 1 to 30
    refused(Op::Read, "U2", 0, Shows("error: U2"));
    refused(Op::Read, "R", 0, Shows("error: R"));
    refused(Op::Test, "N1 20DF10EF R 1", 0, Shows("error: N1 20DF10EF R 1"));
    // The test is refused only after the write finished, so the program stays known.
    refused(Op::Test, "T B1", 0, ShowsAfterWriting("error: T B1"));
    refused(Op::LearnNec, "N5 L", 0, Shows("error: N5 L"));
    refused(Op::LearnNec, "N", 1, Shows("error: N"));
    refused(Op::LearnRaw, "C6", 0, Shows("error: C6"));
    refused(Op::LearnRaw, "U6", 1, Shows("error: U6"));

    const std::string garbage = "garbage instead of the reply";
    add(garbage, "Garbage", Op::Write, Inject(F::Garbage, "N1"), TimesOut());
    add(garbage, "Garbage", Op::Read, Inject(F::Garbage, "U2"), Shows("error: U2")); // no block header
    add(garbage, "Garbage", Op::Test, Inject(F::Garbage, "T"), {"timeout", 1, true});
    add(garbage, "Garbage", Op::LearnNec, Inject(F::Garbage, "N", 0, 1), TimesOut());
    add(garbage, "Garbage", Op::LearnRaw, Inject(F::Garbage, "U6", 0, 1), Shows("error: U6"));

    for (F fault : {F::OverlongLine, F::EndlessLine}) {
        // An endless line and an over-long one both end on a size limit, so they show "error: "
        // and the command instead of "timeout".
        const bool endless = fault == F::EndlessLine;
        const std::string name = endless ? "a line that never ends" : "over-long line (100000 bytes)";
        const std::string id = endless ? "EndlessLine" : "OverlongLine";
        add(name, id, Op::Write, Inject(fault, "N1"), Shows("error: N1 20DF10EF R 1"));
        add(name, id, Op::Read, Inject(fault, "B"), Shows("error: B"));
        add(name, id, Op::Test, Inject(fault, "T"), ShowsAfterWriting("error: T B1"));
        add(name, id, Op::LearnNec, Inject(fault, "N", 0, 1), Shows("error: N"));
        add(name, id, Op::LearnRaw, Inject(fault, "U6", 0, 1), Shows("error: U6"));
    }

    // Limited by the lines one reply may have; memory stays bounded.
    const std::string endless = "short lines without end";
    add(endless, "EndlessShortLines", Op::Write, Inject(F::EndlessShortLines, "N1"), Shows("error: N1 20DF10EF R 1"));
    add(endless, "EndlessShortLines", Op::Read, Inject(F::EndlessShortLines, "B"), Shows("error: B"));
    add(endless, "EndlessShortLines", Op::Test, Inject(F::EndlessShortLines, "T"), ShowsAfterWriting("error: T B1"));
    add(endless, "EndlessShortLines", Op::LearnNec, Inject(F::EndlessShortLines, "N", 0, 1), Shows("error: N"));
    add(endless, "EndlessShortLines", Op::LearnRaw, Inject(F::EndlessShortLines, "U6", 0, 1), Shows("error: U6"));

    // Every byte within the per-byte timeout (200 of 300 ms: a margin a busy
    // machine keeps), the reply as a whole far beyond its time on the line:
    // limited by the exchange's time.
    const std::string trickled = "reply trickled just within the per-byte timeout";
    // Two timeouts: one for the reply's start and one more for the exchange running past its time.
    const Expected slow = {"timeout", 2, false};
    add(trickled, "Trickle", Op::Write, Inject(F::Trickle, "N1", 200), slow);
    add(trickled, "Trickle", Op::Read, Inject(F::Trickle, "B", 200), slow);
    add(trickled, "Trickle", Op::Test, Inject(F::Trickle, "T", 200), {"timeout", 2, true});
    add(trickled, "Trickle", Op::LearnNec, Inject(F::Trickle, "N5 L", 200), slow);
    add(trickled, "Trickle", Op::LearnRaw, Inject(F::Trickle, "U6", 200, 1), slow);

    const std::string badAck = "wrong acknowledgement byte";
    add(badAck, "BadAck", Op::Write, Inject(F::BadAck, "D2", 40), Shows("error: D2"));
    // The test must write first, so a bad acknowledgement at D2 breaks the test's write.
    add(badAck, "BadAck", Op::Test, Inject(F::BadAck, "D2", 40), Shows("error: D2"));

    const std::string noCount = "block header without a count";
    add(noCount, "HeaderWithoutCount", Op::Write, Inject(F::HeaderWithoutCount, "D2"), Shows("error: D2"));
    add(noCount, "HeaderWithoutCount", Op::Read, Inject(F::HeaderWithoutCount, "U2"), Shows("error: U2"));
    add(noCount, "HeaderWithoutCount", Op::Test, Inject(F::HeaderWithoutCount, "D2"), Shows("error: D2"));
    add(noCount, "HeaderWithoutCount", Op::LearnRaw, Inject(F::HeaderWithoutCount, "U6", 0, 1), Shows("error: U6"));

    const std::string tooMany = "count larger than the block";
    add(tooMany, "CountLarger", Op::Write, Inject(F::CountLargerThanBlock, "D2"), Shows("error: D2"));
    // A scripted read reply whose header overstates its bytes. The write cases use the simulator
    // fault instead.
    add(tooMany, "CountLarger", Op::Read, Script("U2", BlockReplyCounting(600)), TimesOut());
    add(tooMany, "CountLarger", Op::Test, Inject(F::CountLargerThanBlock, "D2"), Shows("error: D2"));
    add(tooMany, "CountLarger", Op::LearnRaw, Script("U6", BlockReplyCounting(600), 1), TimesOut());
    // A count no block comes near is refused before its bytes are read: the
    // link does not read on for as long as a broken controller keeps sending.
    const std::string flood = BlockHeader(1000000) + std::string(100000, '\x22');
    const std::string beyond = "count beyond any block (1000000)";
    add(beyond, "CountBeyondAnyBlock", Op::Read, Script("U2", flood), Shows("error: U2"));
    add(beyond, "CountBeyondAnyBlock", Op::LearnRaw, Script("U6", flood, 1), Shows("error: U6"));
    // A negative count is refused as a size error.
    add("count below zero", "NegativeCount", Op::Read, Script("U2", "BLOCK -1\r\nok\r\n"), Shows("error: U2"));

    // Unplugged after 64 acknowledgements of a written block, after 200
    // bytes of a read one, and within the lines of the NEC query.
    const std::string unplugged = "disconnect in the middle of a block";
    // A header for 512 bytes, then 64 acknowledgement bytes.
    const std::string acked = BlockHeader(512) + std::string(64, '.');
    // Unplugged after 79 bytes: the echo, the header and all 64 acknowledgements.
    add(unplugged, "Unplugged", Op::Write, ScriptThenUnplug("D2", acked, IntoBlock("D2", 64)),
        Shows("read port error"));
    add(unplugged, "Unplugged", Op::Read, Inject(F::DisconnectMidExchange, "U2", IntoBlock("U2", 200)),
        Shows("read port error"));
    add(unplugged, "Unplugged", Op::Test, ScriptThenUnplug("D2", acked, IntoBlock("D2", 64)), Shows("read port error"));
    add("disconnect in the middle of a reply", "Unplugged", Op::LearnNec,
        Inject(F::DisconnectMidExchange, "N", 3 + 6, 1), Shows("read port error"));
    add(unplugged, "Unplugged", Op::LearnRaw, Inject(F::DisconnectMidExchange, "U6", IntoBlock("U6", 200), 1),
        Shows("read port error"));
    return cases;
}

// What an operation gave its caller.
struct Outcome {
    // The operation returned failure.
    bool failed = false;
    std::string result;     // as the table shows it
    bool listRight = false; // on failure untouched, on success filled
};

// Truncates to tenths of a second: 1500 gives "1.5 s", and 10750 gives "10.7 s".
std::string Seconds(unsigned ms)
{
    std::ostringstream text;
    text << ms / 1000 << '.' << (ms % 1000) / 100 << " s";
    return text.str();
}

// The Markdown table, when asked for.
class FaultTable {
public:
    static void Begin()
    {
        const char* path = std::getenv("ZENTROLA_FAULT_TABLE");
        // When the variable is unset or empty, Path stays empty and Row writes nothing.
        if (path == nullptr || *path == '\0')
            return;
        // Truncating means each run starts a fresh table.
        std::ofstream out(path, std::ios::trunc);
        out << "# Fault table\n\n"
               "What the controller operations do when the controller or the machine misbehaves. Each row\n"
               "is one case of `tests/link/FaultMatrixTest.cpp`, run through the real serial layer against\n"
               "the simulated controller; the test writes this file when asked:\n\n"
               "    ZENTROLA_FAULT_TABLE=docs/fault-table.md <build>/tests/link_tests "
               "--gtest_filter='Matrix/FaultMatrixTest.*'\n\n"
               "- operation: write is `WriteProgram` of a program with every record kind, a raw IR code\n"
               "  among them; read is `ReadProgram`; test is `TestLine` of B1 while the controller holds\n"
               "  another program, so the program is written first; learn NEC is `SendAndWait` \"N5 L\",\n"
               "  then `QueryLines` \"N\"; learn raw IR is `SendAndWait` \"C6\", then `ReadRawIr` \"6\".\n"
               "- fault: where it needs one, the command it hits (a prefix: `T` is \"T B1\", `N1` the\n"
               "  program line \"N1 20DF10EF R 1\"); nothing else of the exchange goes wrong.\n"
               "- message shown: what the user sees, once; every busy notice of the operation is closed\n"
               "  again.\n"
               "- result: the value returned. The caller's lines are left as they were, so the tables stay\n"
               "  unchanged; a read or a query appends nothing. A write that failed after every line was\n"
               "  sent still counts its program as the controller's, so a test does not write it again.\n"
               "- port free afterwards: right after the operation the port opens exclusively, and the same\n"
               "  operation then succeeds against a healthy controller (after an unplug, once it is\n"
               "  plugged in again; after another program held the port, once it let go).\n"
               "- time bound: the longest the operation may take, in the link's per-byte read timeouts:\n"
               "  *normal* (10 s as shipped) and *drain* (100 ms, the quiet gap that ends the draining\n"
               "  before each command); the seconds are those as shipped. The bytes' own time on the line\n"
               "  comes on top. The test runs with "
            << kNormalMs << " ms and " << kDrainMs
            << " ms and holds each case to its\n"
               "  bound plus one more normal period and "
            << Seconds(kSlackMs)
            << ".\n\n"
               "- limits of one exchange (`link/LinkSettings.h`): the reply may start within one normal\n"
               "  period and pause once more as long, then every byte on the line, either way, may take\n"
               "  twice its time at 9600 8E1; the erase's reply may take 30 s (its notice announces 20 s),\n"
               "  past which the write fails saying that the controller may now be empty; at most 128 KiB\n"
               "  and 16384 lines per reply; draining stale\n"
               "  input ends within 256 KiB. Past them the exchange fails with \"timeout\" (time) or\n"
               "  \"error: \" and the command (size), so a device that keeps sending, or trickles its\n"
               "  reply, can neither hold an operation nor fill memory.\n\n"
               "| fault | operation | message shown | result | port free afterwards | time bound |\n"
               "|---|---|---|---|---|---|\n";
        // The path is stored only after the header is written, so every row is appended below it.
        Path() = path;
    }

    static void Row(const std::vector<std::string>& cells)
    {
        if (Path().empty())
            return;
        // Each row reopens the file for appending, keeping no stream open between cases.
        std::ofstream out(Path(), std::ios::app);
        out << '|';
        for (const std::string& cell : cells)
            out << ' ' << cell << " |";
        out << '\n';
    }

private:
    static std::string& Path()
    {
        // Set once by Begin and kept for the rest of the process.
        static std::string path;
        return path;
    }
};

class FaultMatrixTest : public ProxyFixture, public ::testing::WithParamInterface<MatrixCase> {
protected:
    // Runs once before any case, so the header comes before every row.
    static void SetUpTestSuite() { FaultTable::Begin(); }

    FaultMatrixTest()
    {
        // Both live timeouts are shortened to this file's constants. The table still reports the
        // shipped values.
        ActiveLinkTimeouts().normalMs = kNormalMs;
        ActiveLinkTimeouts().drainMs = kDrainMs;
        source.program = FullProgram();
        Prepare(*sim);
    }

    // What the controller holds and learns in every case.
    static void Prepare(SimController& controller)
    {
        // C lines are skipped because raw codes are stored as bytes by the SetRawCode call below.
        for (const std::string& line : FullProgram())
            if (line[0] != 'C')
                controller.Store(line);
        controller.SetRawCode("2", PatternBytes(2));
        controller.SetLearnedNecFields(kLearnedNec);
        controller.SetLearnedRawCode(PatternBytes(60));
    }

    void Arm(const Trigger& trigger)
    {
        switch (trigger.kind) {
        case Trigger::Kind::NoPort: {
            // Nothing announced, and no port of the machine has the name.
            const std::string nowhere = ::testing::TempDir() + "zentrola-no-such-folder";
            // With the override cleared, the proxy must discover a port. Discovery then looks in a
            // folder that does not exist, and the restorer held in noPortRoots stays until Disarm.
            PortOverride().clear();
            noPortRoots.emplace();
            CommPortList::SetDiscoveryRootsForTesting(nowhere + "/sys", nowhere + "/ports");
            break;
        }
        case Trigger::Kind::HeldPort:
            // This opens the simulator's device here and holds it until Disarm, so the proxy meets
            // a port already in use.
            holder = std::make_unique<SerialPort>(sim->DevicePath(), 9600, 8, 2);
            break;
        case Trigger::Kind::Babbler:
            babbler = std::make_unique<HostilePeer>(HostilePeer::Behaviour::Babble);
            // The proxy is pointed at a peer that never stops sending.
            PortOverride() = babbler->DevicePath();
            break;
        case Trigger::Kind::Controller:
            // The script goes in before the fault, so a scripted case with an unplug has both in
            // place.
            if (!trigger.scriptCommand.empty())
                sim->ScriptReply(trigger.scriptCommand, trigger.scriptReply);
            if (trigger.fault != F::None)
                sim->InjectFault(trigger.fault, trigger.prefix, trigger.afterBytes);
            break;
        }
    }

    // The other program lets go, the controller behaves (plugged in again).
    void Disarm()
    {
        // Releasing the held port, the babbler and the missing discovery roots lets the second run
        // reach the controller again.
        holder.reset();
        babbler.reset();
        noPortRoots.reset();
        sim->ClearFault();
        sim->ClearScripts();
        // Whether a replacement was needed is recorded for the table's port column.
        replugged = !sim->Connected();
        if (replugged) {
            sim = std::make_unique<SimController>(QuietOptions());
            Prepare(*sim);
        }
        // The override is set in every case, undoing both the NoPort clearing and the Babbler
        // redirect.
        PortOverride() = sim->DevicePath();
    }

    bool PortOpensExclusively() const
    {
        try {
            // The probe closes the port again at the end of the try block.
            SerialPort probe(sim->DevicePath(), 9600, 8, 2);
            return true;
        } catch (const SerialPortException&) {
            return false;
        }
    }

    // Runs the operation; before(step) comes before each of its steps.
    Outcome Run(Op op, const std::function<void(int)>& before)
    {
        // A sentinel line: a failed call must leave it as it is, and a successful one must keep it
        // first.
        const ProgramLines kept = {"kept"};
        auto listed = [](const ProgramLines& lines, const std::string& line) { return Count(lines, line) == 1; };
        switch (op) {
        case Op::Write: {
            before(0);
            const int result = proxy.WriteProgram(source.program);
            // A write has no caller list, so the list check always passes.
            return {result != 0, Returned(result), true};
        }
        case Op::Read: {
            before(0);
            ProgramLines lines = kept;
            const int result = proxy.ReadProgram(lines);
            if (result != 0)
                return {true, "`-1`, list unchanged", lines == kept};
            return {false, "`0`",
                    lines.front() == "kept" && listed(lines, "B1 0 1") && listed(lines, source.program[3])};
        }
        case Op::Test: {
            before(0);
            const int result = proxy.TestLine("B1");
            return {result != 0, Returned(result), true};
        }
        case Op::LearnNec: {
            before(0);
            if (proxy.SendAndWait("N5 L") != 0)
                return {true, "`SendAndWait` `-1`, nothing queried", true};
            before(1);
            ProgramLines lines = kept;
            if (proxy.QueryLines("N", lines) != 0)
                return {true, "`QueryLines` `-1`, list unchanged", lines == kept};
            return {false, "`0`", lines.front() == "kept" && listed(lines, std::string("N5 ") + kLearnedNec)};
        }
        case Op::LearnRaw: {
            before(0);
            if (proxy.SendAndWait("C6") != 0)
                return {true, "`SendAndWait` `-1`, nothing read", true};
            before(1);
            const std::string code = proxy.ReadRawIr("6");
            // ReadRawIr signals failure with empty text.
            if (code.empty())
                return {true, "`ReadRawIr` empty text", true};
            return {false, "`0`", code == "C6 " + UpperHex(PatternBytes(60))};
        }
        }
        return {};
    }

    // Write and test: whether the controller counts as holding the program.
    std::string Returned(int result) const
    {
        // A failed call gives, for example, "`-1`, program counted as written".
        std::string text = "`" + std::to_string(result) + "`";
        if (result != 0 && !proxy.KnownProgram().empty())
            text += ", program counted as written";
        return text;
    }

    ProgramLines ExpectedKnownProgram(const MatrixCase& c) const
    {
        return c.expected.programKnown ? FullProgram() : ProgramLines();
    }

    std::unique_ptr<SerialPort> holder;
    std::unique_ptr<HostilePeer> babbler;
    std::optional<DiscoveryRootsRestorer> noPortRoots; // while no port is to be found
    bool replugged = false;
};

TEST_P(FaultMatrixTest, FailsOnceWithinItsTimeoutsAndFreesThePort)
{
    const MatrixCase& c = GetParam();
    // An empty expected message means the operation must succeed.
    const bool fails = !c.expected.message.empty();

    const Clock::time_point start = Clock::now();
    // The trigger is armed only before its own step.
    const Outcome outcome = Run(c.op, [&](int step) {
        if (step == c.trigger.step)
            Arm(c.trigger);
    });
    const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();

    // Every drain ends on a quiet gap: one per command, one more per link
    // (each starts with "*"), and one after a refused block.
    const std::vector<std::string> commands = sim->CommandsReceived();
    // For example, 14 commands over two links give 14 + 2 + 1 = 17 drains. With one wait the bound
    // is 2 × 300 + 17 × 10 + 1500 = 2270 ms.
    const unsigned drains = static_cast<unsigned>(commands.size() + Count(commands, "*") + 1);
    const unsigned waits = static_cast<unsigned>(c.expected.waits);
    const unsigned boundMs = (waits + 1) * kNormalMs + drains * kDrainMs + kSlackMs;
    EXPECT_LE(elapsedMs, boundMs);

    EXPECT_EQ(outcome.failed, fails);
    EXPECT_EQ(feedback.messages, fails ? std::vector<std::string>{c.expected.message} : std::vector<std::string>());
    ExpectNoticesBalanced();
    EXPECT_TRUE(outcome.listRight);
    EXPECT_EQ(source.program, FullProgram());
    // A successful read or learn is not checked here, since the known program it leaves is not
    // part of the case.
    if (c.op == Op::Write || c.op == Op::Test || fails) {
        EXPECT_EQ(proxy.KnownProgram(), ExpectedKnownProgram(c));
    }
    // Copied before the feedback is reset for the second run.
    const std::vector<std::string> shown = feedback.messages;

    // Ends every fault, then checks that the port opens exclusively and that the same operation
    // succeeds.
    Disarm();
    const bool portFree = PortOpensExclusively();
    EXPECT_TRUE(portFree);
    // Fresh feedback, so the second run's messages and notices are checked on their own.
    feedback = RecordingFeedback();
    const Outcome next = Run(c.op, [](int) {});
    EXPECT_FALSE(next.failed);
    EXPECT_TRUE(next.listRight);
    EXPECT_TRUE(feedback.messages.empty());
    ExpectNoticesBalanced();

    // Default-constructed, so it holds the shipped timeouts rather than the shortened ones.
    const LinkTimeouts shipped;
    // With one wait and 17 drains this gives "normal + 17 drains (11.7 s)", using the 10 s and 100
    // ms the table header states as shipped.
    std::string bound = waits == 0 ? "" : (waits == 1 ? "normal + " : std::to_string(waits) + " normal + ");
    bound += std::to_string(drains) + (drains == 1 ? " drain (" : " drains (") +
             Seconds(waits * shipped.normalMs + drains * shipped.drainMs) + ")";
    // "**no**" shows in bold in the Markdown table.
    std::string freed = portFree && !next.failed && feedback.messages.empty() ? "yes" : "**no**";
    if (replugged)
        freed += ", once plugged in again";
    else if (c.trigger.kind == Trigger::Kind::HeldPort)
        freed += ", once the other program let go";
    else if (c.trigger.kind == Trigger::Kind::Babbler)
        freed += ", once the controller is back";
    std::string message = shown.empty() ? "(none)" : "\"" + shown.front() + "\"";
    for (std::size_t i = 1; i < shown.size(); ++i)
        message += ", \"" + shown[i] + "\"";
    // A successful operation's result is always written as "`0`".
    FaultTable::Row({c.fault, OpName(c.op), message, outcome.failed ? outcome.result : "`0`", freed, bound});
}

INSTANTIATE_TEST_SUITE_P(Matrix, FaultMatrixTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MatrixCase>& info) { return info.param.id; });

} // namespace
} // namespace proxytest
