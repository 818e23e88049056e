/*
 * Runs the controller operations, each inside Reporting, which catches link, port and cancel
 * exceptions, fills a ControllerFailure, shows it through the feedback and returns the operation's
 * failure value. Each operation opens its own MvcpLink through Connect and marks its phases with
 * BeginPhase. Every phase writes into the single `progress` member, which ReportProgress shows.
 * `knownProgram` is cleared when a write or read starts and set only when it completes. TestLine
 * compares the open program with it to decide whether to write first. `writeAsked` holds the
 * user's answer to the last failure, and the retry loops of TestLine and WriteToController read it
 * right after the failed call.
 */
#include "link/ControllerProxy.h"

#include <atomic>
#include <chrono>
#include <iterator>
#include <optional>
#include <vector>

#include "link/LinkSettings.h"
#include "link/MvcpLink.h"
#include "link/ProgramLineForms.h"
#include "link/RawIrCode.h"
#include "link/SerialPort.h"
#include "program/TextSplit.h"

namespace {

const char* const kEraseNotice = "Borrando (puede tardar hasta 20 seg)";
const char* const kWifiNotice = "Habilitando WIFI";
const char* const kWriteNotice = "Grabando QMT . . .";
const char* const kTestNotice = "Probando . . .";
const char* const kWaitNotice = "Esperando . . .";
const char* const kReadNotice = "Leyendo QMT. . .";
// Slot numbers 1 to this count are read when the controller refuses the "X" listing.
const int kUnlistedRawIrSlots = 30;
// What the erase notice announces, in seconds.
const unsigned kEraseAnnouncedSeconds = 20;
// Rough bytes on the wire both ways, for the time left of a write: a command
// line, its echo and "ok"; a raw IR block, its header and acknowledgements.
const std::size_t kReplyOverhead = 6;
// 576 bytes, added to the weight of each line starting with 'C', so a raw IR line counts far more
// than a command line in the time left.
const std::size_t kRawIrBlockWireBytes = 512 + 512 / 8;

// Stops an operation at a safe point; caught where failures are reported.
class ControllerCancelledException : public ZentrolaException {
public:
    // The text "cancelado" becomes the report's `original`; Reporting marks the report as
    // cancelled.
    ControllerCancelledException() : ZentrolaException("cancelado") {}
};

// Used until someone installs real feedback: nothing shown, nothing fails.
class SilentFeedback : public ControllerFeedback {
public:
    void ShowMessage(const std::string&) override {}
    // Returns a real notice, so callers that keep the returned pointer in scope work the same with
    // no feedback installed.
    std::unique_ptr<BusyNotice> ShowBusy(const std::string&) override { return std::make_unique<BusyNotice>(); }
};

class EmptyProgramSource : public ProgramSource {
public:
    // An empty program; TestLine compares it with `knownProgram` like any other.
    ProgramLines CurrentProgram() override { return {}; }
};

// MvcpLink::Command needs somewhere to put the reply; here it is collected and thrown away.
void CommandDroppingReply(MvcpLink& link, const std::string& command)
{
    std::vector<std::string> dropped;
    link.Command(command, dropped);
}

std::size_t WireWeight(const std::string& line)
{
    // Each character counted twice (out and echoed) plus a line end and the reply: a 5-character
    // line weighs 2 * 6 + 6 = 18, and a raw IR line adds 576 more.
    const std::size_t command = 2 * (line.size() + 1) + kReplyOverhead;
    return StartsWith(line, 'C') ? command + kRawIrBlockWireBytes : command;
}

bool IsBlockEmpty(const std::vector<unsigned char>& block)
{
    // A block with no bytes, or one whose first byte is 0xFF, counts as an empty slot: ReadRawIr
    // then returns an empty string and ReadAllRawIr leaves the slot out.
    return block.empty() || block[0] == 0xFF;
}

long long MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// A serial port failure after the link is open (the controller fell silent or
// was unplugged) ends an operation exactly like a link error: it is shown and
// the operation returns its failure value.
template <typename Result, typename Body>
Result ControllerProxy::Reporting(ControllerOperation operation, Result failure, Body body,
                                  const std::function<void(ControllerFailure&)>& describe)
{
    ControllerFailure report;
    report.operation = operation;
    // Cleared before each body so that a success, or a failure the user does not answer with a
    // write, leaves it false for the caller's retry loop.
    writeAsked = false;
    try {
        return body();
    } catch (const ControllerNotFoundException& e) {
        // Only this failure carries a LinkFailure; filling `report.link` makes the message give
        // the link cause rather than one taken from the text. Exceptions of other types are not
        // caught here and leave the operation.
        report.original = e.what();
        report.link = e.Failure();
    } catch (const MvcpException& e) {
        report.original = e.what();
    } catch (const SerialPortException& e) {
        report.original = e.what();
    } catch (const ControllerCancelledException& e) {
        report.original = e.what();
        report.cancelled = true;
    }
    if (describe)
        describe(report);
    // Set only when the feedback reports the user accepted and the operation offered a write.
    writeAsked = Feedback().ShowFailure(report) && report.offerWrite;
    return failure;
}

void ControllerProxy::StopIfCancelled()
{
    // Checked only between steps, so a cancel never cuts a command or block already on the wire.
    if (Feedback().CancelRequested())
        throw ControllerCancelledException();
}

void ControllerProxy::BeginPhase(ControllerPhase phase, unsigned announcedSeconds, const std::string& subject)
{
    // Resetting the whole struct drops the counts and byte totals of the previous phase.
    progress = ControllerProgress();
    progress.phase = phase;
    progress.phaseStart = ProgressClock::now();
    progress.announcedSeconds = announcedSeconds;
    progress.subject = subject;
    Feedback().ShowProgress(progress);
}

void ControllerProxy::ReportProgress()
{
    Feedback().ShowProgress(progress);
}

// The link made, or the operation stopped if the user asked meanwhile.
std::unique_ptr<MvcpLink> ControllerProxy::Connect()
{
    BeginPhase(ControllerPhase::Connecting);
    // Any failure to open or identify the controller leaves through an exception into Reporting.
    auto link = std::make_unique<MvcpLink>(kExpectedIdentification);
    // A cancel asked while connecting is seen here; the link just made is closed as the pointer
    // goes out of scope.
    StopIfCancelled();
    return link;
}

ControllerProxy& TheControllerProxy()
{
    // One proxy for the program, made on first use.
    static ControllerProxy proxy;
    return proxy;
}

void ControllerProxy::SetFeedback(ControllerFeedback* newFeedback)
{
    feedback = newFeedback;
}

void ControllerProxy::SetProgramSource(ProgramSource* newSource)
{
    source = newSource;
}

ControllerFeedback& ControllerProxy::Feedback()
{
    static SilentFeedback silent;
    // Falls back to the silent feedback while none is installed or after it is set to null.
    return feedback ? *feedback : silent;
}

ProgramSource& ControllerProxy::Source()
{
    static EmptyProgramSource empty;
    return source ? *source : empty;
}

void ControllerProxy::ShowStatus(const std::string& text)
{
    Feedback().ShowStatus(text);
}

bool ControllerProxy::Refused(const ProgramLines& lines)
{
    // With no check installed nothing is refused.
    if (!writeCheck)
        return false;
    const std::vector<std::string> reasons = writeCheck(lines);
    if (reasons.empty())
        return false;
    std::string text;
    for (const std::string& reason : reasons)
        text += reason + "\n";
    // One reason per line, then the notice that nothing was sent; no link is opened and no failure
    // report is made.
    Feedback().ShowMessage(text + kNothingSentText);
    return true;
}

int ControllerProxy::WriteProgram(const ProgramLines& lines)
{
    return WriteProgram(lines, nullptr);
}

// `noticeText`, when given, stays up while the program is written and closes
// before a failure is shown.
int ControllerProxy::WriteProgram(const ProgramLines& lines, const char* noticeText)
{
    if (Refused(lines))
        return -1;
    const auto work = Feedback().BeginWork();
    // Cleared before anything is sent, so a write that fails leaves no known program and the next
    // test writes first.
    knownProgram.clear();
    // What the controller holds if the write stops now.
    ControllerContent reached = ControllerContent::Untouched;
    std::size_t written = 0;
    const int result = Reporting(
        ControllerOperation::Write, -1,
        [&] {
            // Made first in the body, so it outlives the notices below and closes when the body
            // returns or throws, before Reporting shows the failure.
            const std::unique_ptr<BusyNotice> writeNotice = noticeText ? Feedback().ShowBusy(noticeText) : nullptr;
            const auto link = Connect();
            {
                auto notice = Feedback().ShowBusy(kEraseNotice);
                BeginPhase(ControllerPhase::Erasing, kEraseAnnouncedSeconds);
                // Set before the erase and moved on after it, so a failure during the erase
                // reports that the program may be gone, and ExchangeCause turns a timeout here
                // into the erase message.
                reached = ControllerContent::PerhapsNothing;
                link->EraseProgram();
                reached = ControllerContent::Nothing;
            }
            StopIfCancelled();
            // Sent before any line; the matching "R HABILITADO Y" is sent after the lines only
            // when a wireless switch line asks for it.
            CommandDroppingReply(*link, "R HABILITADO N");

            // Told with the first line.
            progress = ControllerProgress();
            progress.phase = ControllerPhase::Writing;
            progress.phaseStart = ProgressClock::now();
            progress.total = lines.size();
            for (const std::string& line : lines) {
                progress.bytesTotal += WireWeight(line);
                progress.blocksTotal += StartsWith(line, 'C') ? 1 : 0;
            }
            bool enableWifi = false;
            for (const std::string& line : lines) {
                // The first line follows the cancel check made after the erase, so it is not
                // checked again.
                if (written > 0)
                    StopIfCancelled();
                progress.subject = line;
                ReportProgress();
                // The position given to the feedback is 1-based: the first line is 1 of the total.
                auto notice = Feedback().ShowWriteProgress(written + 1, lines.size(), line);
                if (StartsWith(line, 'C')) {
                    SendRawIrLine(*link, line);
                    ++progress.blocksDone;
                } else if (IsWirelessSwitchLine(line)) {
                    // A wireless switch line is not sent; the last such line decides whether
                    // wireless is enabled at the end.
                    enableWifi = EnablesWireless(line);
                } else {
                    CommandDroppingReply(*link, line);
                }
                ++written;
                // Incomplete from the first line on, even after the last one; only the return
                // below counts as a finished write.
                reached = ControllerContent::Incomplete;
                progress.done = written;
                progress.bytesDone += WireWeight(line);
            }
            // Shows the final state, with done equal to total.
            if (!lines.empty())
                ReportProgress();

            if (enableWifi) {
                // If enabling wireless fails, the report says the program is in but wireless is
                // not enabled.
                reached = ControllerContent::WithoutWireless;
                auto notice = Feedback().ShowBusy(kWifiNotice);
                BeginPhase(ControllerPhase::EnablingWireless);
                CommandDroppingReply(*link, "R HABILITADO Y");
            }
            // Only a write that did everything tells what the controller holds.
            knownProgram = lines;
            return 0;
        },
        [&](ControllerFailure& failure) {
            failure.content = reached;
            failure.linesWritten = written;
            failure.linesTotal = lines.size();
            // A write is offered again once the erase has begun, or after a cancel, because the
            // controller may no longer hold its old program.
            failure.offerWrite = reached != ControllerContent::Untouched || failure.cancelled;
        });
    // A write that fails before its erase leaves the controller as it was.
    if (result == 0)
        content = ControllerContent::Untouched;
    else if (reached != ControllerContent::Untouched)
        content = reached;
    return result;
}

void ControllerProxy::SendRawIrLine(MvcpLink& link, const std::string& line)
{
    // The program's check keeps such lines from coming this far; one that
    // does fails the write rather than being skipped or sent as other bytes.
    const std::vector<std::string> pieces = SplitAtSpaces(line.substr(1));
    // The line is 'C', then the slot number, a space and the hex digits: after the 'C' it must
    // split into exactly two pieces whose second is valid hex.
    const std::optional<std::vector<unsigned char>> block =
        pieces.size() == 2 ? RawIrBytesFromHex(pieces[1]) : std::nullopt;
    if (!block)
        throw MvcpException(std::string(kUnsendableRawIrPrefix) + line.substr(0, line.find(' ')));
    link.WriteBlock("D" + pieces[0], *block);
}

int ControllerProxy::TestLine(const std::string& target)
{
    const auto work = Feedback().BeginWork();
    const auto start = std::chrono::steady_clock::now();
    const ProgramLines current = Source().CurrentProgram();
    std::optional<std::size_t> written;
    // Writes first only when the open program differs from what the controller is known to hold,
    // and only after the user confirms.
    if (current != knownProgram) {
        if (Refused(current) || !Feedback().ConfirmWrite(current))
            return -1;
        if (!WriteFirst(current))
            return -1;
        written = current.size();
    }
    // Repeats until the test succeeds, the user does not ask for a write after a failure, or that
    // write fails; `written` makes the status mention the lines written.
    for (;;) {
        const int result = TestWritten(target);
        if (result == 0) {
            ShowStatus(TestedStatusText(target, written, MillisecondsSince(start)));
            return 0;
        }
        // The controller holds another program: the user chose to write the
        // open one, and the test follows.
        if (!writeAsked || !WriteFirst(current))
            return -1;
        written = current.size();
    }
}

bool ControllerProxy::WriteFirst(const ProgramLines& lines)
{
    return WriteProgram(lines, kWriteNotice) == 0;
}

int ControllerProxy::TestWritten(const std::string& target)
{
    bool refused = false;
    return Reporting(
        ControllerOperation::Test, -1,
        [&] {
            auto notice = Feedback().ShowBusy(kTestNotice);
            const auto link = Connect();
            BeginPhase(ControllerPhase::Testing, 0, target);
            // Only a refusal of the test command marks `refused`; a failure to connect does not.
            try {
                CommandDroppingReply(*link, "T " + target);
            } catch (const MvcpException&) {
                refused = true;
                throw;
            }
            return 0;
        },
        [&](ControllerFailure& failure) { failure.offerWrite = refused && failure.original == "error: T " + target; });
}

int ControllerProxy::SendAndWait(const std::string& command, const std::string& waitNotice)
{
    const auto work = Feedback().BeginWork();
    bool waiting = false;
    return Reporting(
        ControllerOperation::Learn, -1,
        [&] {
            const auto link = Connect();
            auto notice = Feedback().ShowBusy(waitNotice.empty() ? kWaitNotice : waitNotice.c_str());
            // The countdown is the normal link timeout in whole seconds: 8000 ms gives 8.
            BeginPhase(ControllerPhase::WaitingForKey, ActiveLinkTimeouts().normalMs / 1000, waitNotice);
            // Set just before the command, so a timeout while connecting is not reported as a
            // missing key.
            waiting = true;
            CommandDroppingReply(*link, command);
            return 0;
        },
        [&](ControllerFailure& failure) { failure.noKey = waiting && failure.original == "timeout"; });
}

std::string ControllerProxy::ReadRawIr(const std::string& number)
{
    const auto work = Feedback().BeginWork();
    // The failure value is an empty string, the same as an empty slot.
    return Reporting(ControllerOperation::Learn, std::string(), [&] {
        const auto link = Connect();
        BeginPhase(ControllerPhase::Reading);
        std::vector<unsigned char> block;
        link->ReadBlock("U" + number, block);
        return IsBlockEmpty(block) ? std::string() : RawIrLine(number, block);
    });
}

ProgramLines ControllerProxy::ListRawIrSlots(MvcpLink& link)
{
    std::vector<std::string> reply;
    try {
        // If the controller refuses the listing, every slot from 1 to 30 is read instead.
        link.Command("X", reply);
    } catch (const MvcpException&) {
        ProgramLines all;
        for (int number = 1; number <= kUnlistedRawIrSlots; ++number)
            all.push_back(std::to_string(number));
        return all;
    }
    ProgramLines numbers;
    for (const std::string& line : reply) {
        // Each reply line may hold several slot numbers separated by spaces; each piece becomes
        // one slot.
        std::vector<std::string> pieces = SplitAtSpaces(line);
        numbers.insert(numbers.end(), std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
    }
    return numbers;
}

void ControllerProxy::ReadAllRawIr(MvcpLink& link, ProgramLines& lines)
{
    const ProgramLines slots = ListRawIrSlots(link);
    progress.blocksTotal = slots.size();
    for (const std::string& number : slots) {
        StopIfCancelled();
        ReportProgress();
        std::vector<unsigned char> block;
        link.ReadBlock("U" + number, block);
        if (!IsBlockEmpty(block)) {
            lines.push_back(RawIrLine(number, block));
            // `done` counts lines actually read, so empty slots do not add to the line count,
            // while `blocksDone` counts every slot.
            ++progress.done;
        }
        ++progress.blocksDone;
    }
}

int ControllerProxy::ReadProgram(ProgramLines& lines, ControllerPhase phase)
{
    const auto work = Feedback().BeginWork();
    knownProgram.clear();
    return Reporting(ControllerOperation::Read, -1, [&] {
        auto notice = Feedback().ShowBusy(kReadNotice);
        const auto link = Connect();
        BeginPhase(phase);
        std::vector<std::string> collected;
        const auto readTable = [&](const char* command) {
            StopIfCancelled();
            link->Command(command, collected);
            // Shows lines collected so far across all tables, not per table.
            progress.done = collected.size();
            ReportProgress();
        };
        for (const char* command : {"B", "M", "N"})
            readTable(command);
        ReadAllRawIr(*link, collected);
        // Cleared after the raw IR blocks so the text drops the block part and the gauge pulses
        // for the last tables.
        progress.blocksTotal = 0;
        for (const char* command : {"S", "V", "A", "R"})
            readTable(command);

        // Appended only now, so a failure leaves the caller's list as it was.
        ProgramLines read;
        for (const std::string& line : collected) {
            std::string normalised = NormalisedReadLine(line);
            // Lines that normalise to nothing are dropped.
            if (!normalised.empty())
                read.push_back(std::move(normalised));
        }
        lines.insert(lines.end(), read.begin(), read.end());
        // Holds only the lines of this read, not whatever the caller's list held before.
        knownProgram = std::move(read);
        return 0;
    });
}

int ControllerProxy::QueryLines(const std::string& command, ProgramLines& lines)
{
    const auto work = Feedback().BeginWork();
    return Reporting(ControllerOperation::Learn, -1, [&] {
        const auto link = Connect();
        BeginPhase(ControllerPhase::Reading);
        ProgramLines reply;
        // A command starting with 'C' reads every raw IR slot instead of sending it.
        if (StartsWith(command, 'C'))
            ReadAllRawIr(*link, reply);
        else
            link->Command(command, reply);
        lines.insert(lines.end(), reply.begin(), reply.end());
        return 0;
    });
}

bool ControllerProxy::WriteToController(const ProgramLines& lines)
{
    for (;;) {
        // Restarted for each attempt, so the status gives the time of the write that succeeded.
        const auto start = std::chrono::steady_clock::now();
        if (WriteProgram(lines) == 0) {
            ShowStatus(WrittenStatusText(lines.size(), MillisecondsSince(start)));
            return true;
        }
        if (!writeAsked)
            return false;
    }
}

bool ControllerProxy::ReadFromController(ProgramLines& lines)
{
    const auto start = std::chrono::steady_clock::now();
    const std::size_t before = lines.size();
    if (ReadProgram(lines) != 0)
        return false;
    // Counts only the lines this read appended, not ones the caller already had.
    ShowStatus(ReadStatusText(lines.size() - before, MillisecondsSince(start)));
    return true;
}
