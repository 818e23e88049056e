// Windows closes every handle of an ending process, so a port opened with
// share mode 0 is free for other programs however the program ends. What the
// system does not do is what an interrupted owner must: put back the settings
// the port had, remove the half-written copy of a program being saved (with
// its passwords), and tell the user that the controller may now hold an
// incomplete program. Ctrl+C, Ctrl+Break and the closing of the console, a
// logoff or a shutdown reach a console program through its control handler,
// which runs on a thread of its own while the program goes on; it does that
// and ends the program with the status a POSIX shell would show: 128 +
// SIGINT for Ctrl+C and Ctrl+Break, 128 + SIGTERM for the others.
// The editor has no console: the handler is never called there.
#include "link/TerminationCleanup.h"

#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "link/windows/OpenPorts.h"
#include "program/PendingTempFiles.h"

namespace {

std::atomic<const char*> portNotice{nullptr};

// What a POSIX shell shows for a closed pipe.
const int kBrokenPipeStatus = 128 + 13;

[[noreturn]] void EndNow(int status)
{
    const bool restored = RestoreOpenPortsNow();
    RemovePendingTempFilesNow();
    const char* notice = portNotice.load();
    if (restored && notice != nullptr) {
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), notice, static_cast<DWORD>(std::strlen(notice)), &written, nullptr);
    }
    ExitProcess(static_cast<UINT>(status));
}

BOOL WINAPI OnControl(DWORD event)
{
    int signalNumber = SIGTERM;
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        signalNumber = SIGINT;
        break;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    EndNow(128 + signalNumber);
}

} // namespace

void EndAsOutputClosed()
{
    EndNow(kBrokenPipeStatus);
}

void InstallTerminationCleanup()
{
    SetConsoleCtrlHandler(OnControl, TRUE);
}

void SetInterruptedPortNotice(const char* text)
{
    portNotice.store(text);
}
