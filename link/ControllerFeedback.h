#pragma once
// What the controller operations need from whoever runs them: a way to tell
// the user something, a busy notice that lasts as long as its object, how far
// the work has got, whether the user wants it stopped, and the program the
// tables hold now. The editor fills these with its message dialog, its
// progress window and the table registry; the command-line tool with its own.
//
// An operation may run on a thread of its own (the editor runs them off the
// window's thread): every call below then comes from that thread, and the
// feedback passes it on to where the user sees it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "link/ControllerProgress.h"
#include "link/ControllerTexts.h"
#include "program/ProgramLines.h"

class BusyNotice {
public:
    virtual ~BusyNotice() = default;
};

// Lives for the whole of one controller operation.
class ControllerWorkScope {
public:
    virtual ~ControllerWorkScope() = default;
};

class ControllerFeedback {
public:
    virtual ~ControllerFeedback() = default;
    // Taken at the start of every operation and dropped at its end, so that
    // whoever shows the work can keep the user from pulling the window away
    // under it. Nothing by default.
    virtual std::unique_ptr<ControllerWorkScope> BeginWork() { return nullptr; }
    // Shows a message (Windows-1252) and returns when the user has seen it.
    virtual void ShowMessage(const std::string& text) = 0;
    // Shows a notice (Windows-1252) until the returned object is destroyed.
    virtual std::unique_ptr<BusyNotice> ShowBusy(const std::string& text) = 0;
    // A failed or cancelled operation; by default its original text as a
    // message. When `failure.offerWrite` the user may ask, in answer, to
    // write the open program into the controller: true for that.
    virtual bool ShowFailure(const ControllerFailure& failure)
    {
        ShowMessage(failure.original);
        return false;
    }
    // A write sends program line `position` (from 1) of `total`; by default
    // the notice is the line's first 32 characters.
    virtual std::unique_ptr<BusyNotice> ShowWriteProgress(std::size_t /*position*/, std::size_t /*total*/,
                                                          const std::string& line)
    {
        return ShowBusy(line.substr(0, 32));
    }
    // The outcome of a finished operation, for a status line; by default
    // not shown.
    virtual void ShowStatus(const std::string&) {}

    // How far the operation has got: at the start of each phase and after
    // each line or block. Counting the seconds of a timed phase between two
    // reports is the shower's own job. By default not shown.
    virtual void ShowProgress(const ControllerProgress&) {}
    // Asked at each safe point of an operation: after the link is made,
    // after the erase, between two lines or blocks. True stops the operation
    // there, as a cancelled failure that says what the controller holds.
    // Must be cheap and safe to call from the operation's thread.
    virtual bool CancelRequested() { return false; }
    // Asked before an operation other than "Grabar" (a test) erases the
    // controller to write `lines` into it, as "Grabar" asks first: true to go
    // on. By default yes.
    virtual bool ConfirmWrite(const ProgramLines& /*lines*/) { return true; }
};

class ProgramSource {
public:
    virtual ~ProgramSource() = default;
    // The current program without label lines, as it would be written.
    virtual ProgramLines CurrentProgram() = 0;
};

// The program a function gives, asked each time (the code trial's probe
// program for the candidate being tried).
class ProgramSourceFunction : public ProgramSource {
public:
    explicit ProgramSourceFunction(std::function<ProgramLines()> program) : program(std::move(program)) {}
    ProgramLines CurrentProgram() override { return program(); }

private:
    std::function<ProgramLines()> program;
};
