#pragma once
// Keeps the terminal's progress line up to date while an operation runs: it
// draws each progress at once and, while a timed phase lasts (the erase, a
// learn's wait for the key), again every quarter of a second, so its seconds
// count on screen while the operation waits for the controller.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "link/ControllerProgress.h"

class Terminal;

class ProgressTicker {
public:
    explicit ProgressTicker(Terminal& terminal);
    ~ProgressTicker();
    ProgressTicker(const ProgressTicker&) = delete;
    ProgressTicker& operator=(const ProgressTicker&) = delete;

    void Show(const ControllerProgress& progress);
    // The line goes until the next progress.
    void End();

private:
    void Run();

    Terminal& terminal;
    std::mutex mutex;
    std::condition_variable wake;
    ControllerProgress shown;
    bool showing = false;
    bool stopping = false;
    std::thread thread;
};
