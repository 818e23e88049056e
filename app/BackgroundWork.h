#pragma once
// Controller work off the window's thread. The work runs on a thread of its
// own while the window keeps its event loop: it paints, its tables scroll,
// and a progress window shows how far the work has got, with "Cancelar"
// (also Escape). Meanwhile clicks, keys and commands given to the main window
// are dropped, never kept to run afterwards, and its tables cannot be edited.
// Everything the work tells the user passes to the window's thread, where the
// work waits for it.
#include <atomic>
#include <functional>
#include <mutex>

#include "link/ControllerProgress.h"

class BackgroundWork {
public:
    // The work running now, or null; from either thread.
    static BackgroundWork* Active();

    // From the work's thread: the latest progress, shown at the next repaint.
    void Post(const ControllerProgress& progress);
    // From the window's thread: the latest progress, when it changed since
    // the last call.
    bool TakeProgress(ControllerProgress& progress);

    // From the window's thread: the work stops at its next safe point, and
    // the progress window says so.
    void Cancel();
    void RequestCancel() { cancel = true; }
    // From the window's thread: the user chose to go on after a cancel
    // (to write again); "Cancelar" works again.
    void Resume();
    bool CancelRequested() const { return cancel; }
    bool Done() const { return done; }

private:
    friend void RunControllerWork(const std::function<void()>& work);

    std::function<void()> showCancelling;
    std::function<void()> showWorking;
    std::mutex mutex;
    ControllerProgress latest;
    bool fresh = false;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
};

// Runs `work` on its own thread and returns when it has ended (rethrowing
// what it threw). From the work's own thread, or while other work runs, it
// runs `work` at once.
void RunControllerWork(const std::function<void()>& work);

// Runs `call` on the window's thread and returns its result; from the
// window's thread it simply calls it.
void OnWindowThread(const std::function<void()>& call);

// Asked when the main window is closed while work runs: "Zentrola está
// trabajando con el controlador. ¿Cancelar el trabajo y cerrar Zentrola?"
extern const char* const kCloseDuringWorkQuestion;

// For tests: called on the window's thread with each progress the work
// reports, while the work waits. Empty: none.
using ProgressProbe = std::function<void(const ControllerProgress&)>;
void SetProgressProbeForTesting(ProgressProbe probe);
