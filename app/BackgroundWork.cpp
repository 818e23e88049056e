#include "app/BackgroundWork.h"

#include <exception>
#include <future>
#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/toolbar.h>

#include "app/ControllerWork.h"
#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "app/ProgressWindow.h"
#include "tables/ReadOnlyTables.h"

const char* const kCloseDuringWorkQuestion =
    "Zentrola est\xE1 trabajando con el controlador. \xBF"
    "Cancelar el trabajo y cerrar Zentrola?";

namespace {

std::atomic<BackgroundWork*> active{nullptr};
ProgressProbe probe;

// How often the window's thread looks whether the work has ended, besides
// being told so.
const int kEndCheckMs = 50;

bool IsNavigationKey(int code)
{
    switch (code) {
    case WXK_UP:
    case WXK_DOWN:
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_HOME:
    case WXK_END:
        return true;
    default:
        return false;
    }
}

// While the work runs, the main window takes no clicks, keys or commands:
// they are dropped, not kept for later. Scrolling and moving through the
// tables stay; Escape cancels the work. Dialogs the work shows (its
// messages and questions) and the progress window work as usual.
class InputGuard : public wxEventFilter {
public:
    InputGuard(wxWindow* guarded, ProgressWindow& window) : guarded(guarded), window(window)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~InputGuard() override { wxEvtHandler::RemoveFilter(this); }
    InputGuard(const InputGuard&) = delete;
    InputGuard& operator=(const InputGuard&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_MENU || type == wxEVT_BUTTON || type == wxEVT_CONTEXT_MENU)
            return InGuardedWindow(event) || type == wxEVT_MENU ? Event_Processed : Event_Skip;
        if (IsClick(type))
            return InGuardedWindow(event) ? Event_Processed : Event_Skip;
        if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR || type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_UP) {
            if (!InGuardedWindow(event))
                return Event_Skip;
            const auto& key = static_cast<wxKeyEvent&>(event);
            if (key.GetKeyCode() == WXK_ESCAPE) {
                if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK) {
                    wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
                    press.SetEventObject(&window);
                    window.ProcessWindowEvent(press);
                }
                return Event_Processed;
            }
            return IsNavigationKey(key.GetKeyCode()) && key.GetModifiers() == wxMOD_NONE ? Event_Skip : Event_Processed;
        }
        return Event_Skip;
    }

private:
    static bool IsClick(wxEventType type)
    {
        return type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP || type == wxEVT_LEFT_DCLICK ||
               type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_UP || type == wxEVT_RIGHT_DCLICK ||
               type == wxEVT_MIDDLE_DOWN || type == wxEVT_MIDDLE_UP || type == wxEVT_MIDDLE_DCLICK;
    }

    bool InGuardedWindow(const wxEvent& event) const
    {
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        return window && guarded && wxGetTopLevelParent(window) == guarded;
    }

    wxWindow* guarded;
    ProgressWindow& window;
};

// The main window's toolbar and menus look disabled while the work runs
// (the guard drops their commands either way).
class CommandsDisabled {
public:
    explicit CommandsDisabled(wxFrame* frame) : frame(frame)
    {
        if (!frame)
            return;
        if (wxToolBar* toolBar = frame->GetToolBar())
            toolBar->Disable();
        if (wxMenuBar* menus = frame->GetMenuBar()) {
            for (std::size_t i = 0; i < menus->GetMenuCount(); ++i)
                menus->EnableTop(i, false);
        }
    }
    ~CommandsDisabled()
    {
        if (!frame)
            return;
        if (wxToolBar* toolBar = frame->GetToolBar())
            toolBar->Enable();
        if (wxMenuBar* menus = frame->GetMenuBar()) {
            for (std::size_t i = 0; i < menus->GetMenuCount(); ++i)
                menus->EnableTop(i, true);
        }
    }
    CommandsDisabled(const CommandsDisabled&) = delete;
    CommandsDisabled& operator=(const CommandsDisabled&) = delete;

private:
    wxFrame* frame;
};

// Keeps the active work for as long as it lives.
class ActiveWork {
public:
    explicit ActiveWork(BackgroundWork& work) { active = &work; }
    ~ActiveWork() { active = nullptr; }
    ActiveWork(const ActiveWork&) = delete;
    ActiveWork& operator=(const ActiveWork&) = delete;
};

} // namespace

BackgroundWork* BackgroundWork::Active()
{
    return active;
}

void BackgroundWork::Cancel()
{
    RequestCancel();
    if (showCancelling)
        showCancelling();
}

void BackgroundWork::Resume()
{
    cancel = false;
    if (showWorking)
        showWorking();
}

void BackgroundWork::Post(const ControllerProgress& progress)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        latest = progress;
        fresh = true;
    }
    if (probe) {
        OnWindowThread([&progress] {
            if (probe)
                probe(progress);
        });
    }
}

bool BackgroundWork::TakeProgress(ControllerProgress& progress)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!fresh)
        return false;
    progress = latest;
    fresh = false;
    return true;
}

void SetProgressProbeForTesting(ProgressProbe newProbe)
{
    probe = std::move(newProbe);
}

void OnWindowThread(const std::function<void()>& call)
{
    if (wxIsMainThread() || !wxTheApp) {
        call();
        return;
    }
    std::promise<void> finished;
    wxTheApp->CallAfter([&] {
        try {
            call();
            finished.set_value();
        } catch (...) {
            finished.set_exception(std::current_exception());
        }
    });
    finished.get_future().get();
}

void RunControllerWork(const std::function<void()>& work)
{
    if (!wxIsMainThread() || BackgroundWork::Active() || !wxTheApp) {
        work();
        return;
    }
    BackgroundWork state;
    const ControllerWork scope; // the main window waits for the work to close
    MyFrame* frame = MainWindow();
    ProgressWindow window(frame, [&state] { state.Cancel(); });
    state.showCancelling = [&window] { window.ShowCancelling(); };
    state.showWorking = [&window] { window.ShowWorking(); };
    const InputGuard guard(frame, window);
    const ReadOnlyTables readOnly;
    const CommandsDisabled disabled(frame);
    const ActiveWork activeWork(state);
    window.wxDialog::Show();

    // The loop ends once the work has, when it is the innermost one (not
    // while a message of the work is still up). The window looks when idle,
    // which the end of the work causes, and on its clock.
    wxGUIEventLoop loop;
    const auto look = [&] {
        ControllerProgress progress;
        if (state.TakeProgress(progress))
            window.Show(progress);
        if (state.Done() && wxEventLoopBase::GetActive() == &loop && loop.IsRunning())
            loop.Exit();
    };
    window.Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
        look();
        event.Skip();
    });
    wxTimer endCheck;
    endCheck.SetOwner(&endCheck);
    endCheck.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { look(); });
    endCheck.Start(kEndCheckMs);

    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        state.done = true;
        wxWakeUpIdle();
    });
    loop.Run();
    worker.join();
    endCheck.Stop();
    window.wxDialog::Hide();
    if (failure)
        std::rethrow_exception(failure);
}
