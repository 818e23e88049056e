#include "app/WxControllerFeedback.h"

#include <wx/thread.h>

#include "app/BackgroundWork.h"
#include "app/BusyNotice.h"
#include "app/ControllerWork.h"
#include "app/MainWindow.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "app/StatusMessages.h"
#include "app/ReviewCommands.h"
#include "app/WriteQuestion.h"
#include "link/ControllerProxy.h"
#include "wxtext/ShellServices.h"
#include "wxtext/SpanishButtons.h"
#include "wxtext/WxText.h"
#include "records/SendCheck.h"
#include "tables/Listas.h"

namespace {

class WxBusyNotice : public BusyNotice {
public:
    explicit WxBusyNotice(const std::string& text) : notice(text) {}

private:
    hwxBusyInfo notice;
};

// Work off the window's thread shows its progress window instead.
std::unique_ptr<BusyNotice> Notice(const std::string& text)
{
    if (!wxIsMainThread() || BackgroundWork::Active())
        return std::make_unique<BusyNotice>();
    return std::make_unique<WxBusyNotice>(text);
}

} // namespace

void WxControllerFeedback::ShowMessage(const std::string& text)
{
    OnWindowThread([&] { ::ShowMessage(text); });
}

std::unique_ptr<BusyNotice> WxControllerFeedback::ShowBusy(const std::string& text)
{
    return Notice(text);
}

// The work's own scope is held on the window's thread by whoever runs it.
std::unique_ptr<ControllerWorkScope> WxControllerFeedback::BeginWork()
{
    if (!wxIsMainThread())
        return nullptr;
    return std::make_unique<ControllerWork>();
}

bool WxControllerFeedback::ShowFailure(const ControllerFailure& failure)
{
    bool write = false;
    OnWindowThread([&] {
        const std::string message = ControllerFailureMessage(failure);
        ClearStatusMessage(); // what it said (a write done before) is no longer true
        // No question while the window is closing: the message says what
        // the controller holds, and the window goes.
        if (!failure.offerWrite || ControllerWork::Closing()) {
            ::ShowMessage(message);
            return;
        }
        const char* question =
            failure.operation == ControllerOperation::Test ? kWriteOpenQuestion : kWriteAgainQuestion;
        write = AskYesNo(MainWindow(), ToWx(message + "\n\n" + question), wxASCII_STR("Zentrola"), wxICON_WARNING);
        BackgroundWork* work = BackgroundWork::Active();
        if (write && work)
            work->Resume();
    });
    return write;
}

std::unique_ptr<BusyNotice> WxControllerFeedback::ShowWriteProgress(std::size_t position, std::size_t total,
                                                                    const std::string&)
{
    return Notice(WriteProgressText(position, total));
}

void WxControllerFeedback::ShowStatus(const std::string& text)
{
    OnWindowThread([&] { ShowStatusMessage(text); });
}

void WxControllerFeedback::ShowProgress(const ControllerProgress& progress)
{
    if (BackgroundWork* work = BackgroundWork::Active())
        work->Post(progress);
}

bool WxControllerFeedback::CancelRequested()
{
    BackgroundWork* work = BackgroundWork::Active();
    return work && work->CancelRequested();
}

bool WxControllerFeedback::ConfirmWrite(const ProgramLines& lines)
{
    bool confirmed = false;
    OnWindowThread([&] {
        const std::string name = MainWindow() ? MainWindow()->ProgramFileName() : std::string();
        confirmed = ConfirmControllerWrite(WriteQuestionText(name, lines.size(), WriteQuestionFindings()));
    });
    return confirmed;
}

ProgramLines WxControllerFeedback::CurrentProgram()
{
    ProgramLines lines;
    OnWindowThread([&] { lines = CollectProgramLines(true); });
    return lines;
}

void InstallControllerFeedback()
{
    static WxControllerFeedback feedback;
    TheControllerProxy().SetFeedback(&feedback);
    TheControllerProxy().SetProgramSource(&feedback);
    TheControllerProxy().SetWriteCheck(UnsendableLines);
    SetWorkRunner(&RunControllerWork);
}
