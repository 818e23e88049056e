#include "cli/ProgressTicker.h"

#include "cli/Terminal.h"

namespace {

const std::chrono::milliseconds kTick(250);

} // namespace

ProgressTicker::ProgressTicker(Terminal& terminal) : terminal(terminal), thread([this] { Run(); }) {}

ProgressTicker::~ProgressTicker()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
    terminal.EndProgress();
}

void ProgressTicker::Show(const ControllerProgress& progress)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        shown = progress;
        showing = true;
    }
    terminal.Progress(ControllerProgressText(progress, ProgressClock::now()));
    wake.notify_all();
}

void ProgressTicker::End()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        showing = false;
    }
    terminal.EndProgress();
}

void ProgressTicker::Run()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        const bool timed = showing && shown.announcedSeconds > 0;
        if (!timed) {
            wake.wait(lock);
            continue;
        }
        wake.wait_for(lock, kTick);
        if (stopping || !showing || shown.announcedSeconds == 0)
            continue;
        const std::string text = ControllerProgressText(shown, ProgressClock::now());
        lock.unlock();
        terminal.Progress(text);
        lock.lock();
    }
}
