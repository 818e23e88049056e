#pragma once
// The controller operations: write the whole program, read it back, test one
// item, learn codes. Each operation opens its own link, shows its busy
// notices, reports failures to the user and returns success or failure.
#include <functional>
#include <string>

#include "link/ControllerFeedback.h"
#include "program/ProgramLines.h"

class MvcpLink;

class ControllerProxy {
public:
    int WriteProgram(const ProgramLines& lines);
    int ReadProgram(ProgramLines& lines);
    int TestLine(const std::string& target);
    // The notice says what the user should do while the controller waits;
    // by default "Esperando . . .".
    int SendAndWait(const std::string& command, const std::string& notice = std::string());
    std::string ReadRawIr(const std::string& number);
    int QueryLines(const std::string& command, ProgramLines& lines);
    bool WriteToController(const ProgramLines& lines);
    bool ReadFromController(ProgramLines& lines);

    const ProgramLines& KnownProgram() const { return knownProgram; }
    // What the last failed write left in the controller, until a write succeeds.
    ControllerContent Content() const { return content; }
    // Tells the outcome of controller work on the feedback's status line.
    void ShowStatus(const std::string& text);

    // Whoever runs the operations installs these (not owned).
    void SetFeedback(ControllerFeedback* feedback);
    ControllerFeedback* InstalledFeedback() const { return feedback; }
    void SetProgramSource(ProgramSource* source);

private:
    // The installed ones, or silent stand-ins while none is installed.
    ControllerFeedback& Feedback();
    ProgramSource& Source();

    // Runs an operation's body; a link or port failure is shown and gives
    // `failure`. `describe` adds what the operation knows to the report.
    template <typename Result, typename Body>
    Result Reporting(ControllerOperation operation, Result failure, Body body,
                     const std::function<void(ControllerFailure&)>& describe = {});

    void SendRawIrLine(MvcpLink& link, const std::string& line);
    ProgramLines ListRawIrSlots(MvcpLink& link);
    void ReadAllRawIr(MvcpLink& link, ProgramLines& lines);

    ProgramLines knownProgram;
    ControllerContent content = ControllerContent::Untouched;
    ControllerFeedback* feedback = nullptr;
    ProgramSource* source = nullptr;
};

ControllerProxy& TheControllerProxy();
