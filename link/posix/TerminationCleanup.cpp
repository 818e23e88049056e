#include "link/TerminationCleanup.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <unistd.h>

#include "link/posix/OpenPorts.h"
#include "program/PendingTempFiles.h"

namespace {

std::atomic<const char*> portNotice{nullptr};

void OnTermination(int signalNumber)
{
    const bool released = ReleaseOpenPortsNow();
    RemovePendingTempFilesNow();
    const char* notice = portNotice.load();
    if (released && notice != nullptr && write(STDERR_FILENO, notice, std::strlen(notice)) < 0) {
        // Nothing more can be done on the way out.
    }
    _exit(128 + signalNumber);
}

} // namespace

void InstallTerminationCleanup()
{
    struct sigaction action {};
    action.sa_handler = OnTermination;
    sigfillset(&action.sa_mask);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
}

void SetInterruptedPortNotice(const char* text)
{
    portNotice.store(text);
}
