#include "link/TerminationCleanup.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "link/posix/OpenPorts.h"
#include "program/PendingTempFiles.h"

namespace {

std::atomic<const char*> portNotice{nullptr};

// Async-signal-safe: only system calls.
void WriteNotice(const char* notice)
{
    const std::size_t length = std::strlen(notice);
    if (write(STDERR_FILENO, notice, length) >= 0)
        return;
    // stderr is gone (the closed pipe itself): the terminal, when there is one.
    const int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (tty < 0)
        return;
    if (write(tty, notice, length) < 0) {
        // Nothing more can be done on the way out.
    }
    close(tty);
}

[[noreturn]] void OnTermination(int signalNumber)
{
    const bool released = ReleaseOpenPortsNow();
    RemovePendingTempFilesNow();
    const char* notice = portNotice.load();
    if (released && notice != nullptr)
        WriteNotice(notice);
    _exit(128 + signalNumber);
}

// A crash still removes the copies being saved, then ends as the signal
// would have ended it (with its core dump).
void OnCrash(int signalNumber)
{
    ReleaseOpenPortsNow();
    RemovePendingTempFilesNow();
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

// Signals whose default is to end the program; taken over only where nobody
// took them before (a sanitizer's handler, or one ignored since start-up, stays).
void TakeOverIfDefault(int signalNumber, void (*handler)(int))
{
    struct sigaction current {};
    if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
        (current.sa_flags & SA_SIGINFO))
        return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigfillset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

} // namespace

void InstallTerminationCleanup()
{
    struct sigaction action {};
    action.sa_handler = OnTermination;
    sigfillset(&action.sa_mask);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
    // A write into a closed pipe fails with EPIPE, which the writer turns
    // into EndAsOutputClosed: the port is released and the notice said.
    signal(SIGPIPE, SIG_IGN);
    for (int signalNumber : {SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM})
        TakeOverIfDefault(signalNumber, OnTermination);
    for (int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
        TakeOverIfDefault(signalNumber, OnCrash);
    // A file grown past the size limit fails its write instead of ending the
    // program, so that the save says so and removes its copy.
    signal(SIGXFSZ, SIG_IGN);
}

void EndAsOutputClosed()
{
    OnTermination(SIGPIPE);
}

void SetInterruptedPortNotice(const char* text)
{
    portNotice.store(text);
}
