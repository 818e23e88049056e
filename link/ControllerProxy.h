#pragma once
// The controller operations: write the whole program, read it back, test one
// item, learn codes. Each operation opens its own link, shows its busy
// notices and its progress, stops at a safe point when the user cancels,
// reports failures to the user and returns success or failure.
//
// One operation at a time, on any one thread; the content warning may be
// read from another thread meanwhile.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "link/ControllerFeedback.h"
#include "program/ProgramLines.h"

class MvcpLink;

class ControllerProxy {
public:
    int WriteProgram(const ProgramLines& lines);
    // `phase` is Verifying when the read checks a write.
    int ReadProgram(ProgramLines& lines, ControllerPhase phase = ControllerPhase::Reading);
    // Writes the program first when the controller may hold another one,
    // once the feedback confirmed it.
    int TestLine(const std::string& target);
    // The notice says what the user should do while the controller waits;
    // by default "Esperando . . .".
    int SendAndWait(const std::string& command, const std::string& notice = std::string());
    std::string ReadRawIr(const std::string& number);
    int QueryLines(const std::string& command, ProgramLines& lines);
    // Writes again while the user asks so after a failure or a cancel.
    bool WriteToController(const ProgramLines& lines);
    bool ReadFromController(ProgramLines& lines);

    const ProgramLines& KnownProgram() const { return knownProgram; }
    // The controller is known to hold these lines (a read showed it, or the
    // user said so): a test of them writes nothing first.
    void TakeKnownProgram(ProgramLines lines) { knownProgram = std::move(lines); }
    // What the last failed write left in the controller, until a write succeeds.
    ControllerContent Content() const { return content; }
    // Tells the outcome of controller work on the feedback's status line.
    void ShowStatus(const std::string& text);

    // Whoever runs the operations installs these (not owned).
    void SetFeedback(ControllerFeedback* feedback);
    ControllerFeedback* InstalledFeedback() const { return feedback; }
    void SetProgramSource(ProgramSource* source);
    ProgramSource* InstalledProgramSource() const { return source; }
    // Asked before anything is sent to write `lines`: the reasons they must
    // not go (each a message), or nothing. The front ends install the
    // program's whole check; none by default.
    using WriteCheck = std::function<std::vector<std::string>(const ProgramLines& lines)>;
    void SetWriteCheck(WriteCheck check) { writeCheck = std::move(check); }

private:
    // The installed ones, or silent stand-ins while none is installed.
    ControllerFeedback& Feedback();
    ProgramSource& Source();

    // Runs an operation's body; a link or port failure is shown and gives
    // `failure`. `describe` adds what the operation knows to the report.
    template <typename Result, typename Body>
    Result Reporting(ControllerOperation operation, Result failure, Body body,
                     const std::function<void(ControllerFailure&)>& describe = {});

    void StopIfCancelled();
    void BeginPhase(ControllerPhase phase, unsigned announcedSeconds = 0, const std::string& subject = {});
    void ReportProgress();
    std::unique_ptr<MvcpLink> Connect();
    bool WriteFirst(const ProgramLines& lines);
    int WriteProgram(const ProgramLines& lines, const char* noticeText);
    // True, once the reasons are shown, when the check refuses the lines.
    bool Refused(const ProgramLines& lines);
    int TestWritten(const std::string& target);

    void SendRawIrLine(MvcpLink& link, const std::string& line);
    ProgramLines ListRawIrSlots(MvcpLink& link);
    void ReadAllRawIr(MvcpLink& link, ProgramLines& lines);

    ProgramLines knownProgram;
    std::atomic<ControllerContent> content{ControllerContent::Untouched};
    ControllerProgress progress;
    // The user answered the last failure by asking to write the open program.
    bool writeAsked = false;
    ControllerFeedback* feedback = nullptr;
    ProgramSource* source = nullptr;
    WriteCheck writeCheck;
};

ControllerProxy& TheControllerProxy();
