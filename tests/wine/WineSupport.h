#pragma once
// For the tests that run the Windows build of the command-line tool under
// Wine against simulated controllers running natively: the Wine prefix
// (WINEPREFIX), COM ports mapped to pseudo-terminals, announcements in the
// Windows user's folder, and the tool's runs.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/cli/CliTestSupport.h"

namespace winetest {

// The prefix's folders, as Linux paths.
std::string PrefixPath();
// %LOCALAPPDATA% of the prefix's user.
std::string LocalAppDataPath();
// Where the Windows build reads announcements from.
std::string AnnounceFolderPath();

// A Linux path as Windows programs under Wine name it: Z:\tmp\x.zolp.
std::string WindowsPath(const std::string& linuxPath);

// Runs zentrola-cli.exe under Wine with the arguments (already in Windows
// spelling). The status is the tool's exit status.
clitest::CliResult RunWindowsCli(const std::vector<std::string>& arguments);

// A Windows program running under Wine in the background: the executable
// (a Linux path) and its arguments. Killed if still running at the end.
class RunningWindowsProgram {
public:
    explicit RunningWindowsProgram(const std::vector<std::string>& command);
    ~RunningWindowsProgram();
    RunningWindowsProgram(const RunningWindowsProgram&) = delete;
    RunningWindowsProgram& operator=(const RunningWindowsProgram&) = delete;

    // Waits (at most a minute) until its standard output holds the text.
    bool WaitForOutput(const std::string& text) const;
    // Ctrl+C: Wine hands SIGINT to the console's control handlers.
    void Interrupt() const;
    // Waits for the end; the status is the program's exit status.
    clitest::CliResult Wait();

private:
    TempFolder capture;
    pid_t child = -1;
    bool reaped = false;
};

// Waits (at most a minute) until done() holds.
bool WaitUntil(const std::function<bool()>& done);

// COMn of the prefix leads to a device (a pseudo-terminal) while this lives.
class ComLink {
public:
    ComLink(int number, const std::string& devicePath);
    ~ComLink();
    ComLink(const ComLink&) = delete;
    ComLink& operator=(const ComLink&) = delete;
    std::string Name() const { return "COM" + std::to_string(number); }

private:
    int number;
    std::string link;
};

// An announcement of a port in the Windows user's folder, written as a
// simulated controller writes it, with the lock on its liveness byte held
// while this lives (alive) or never taken (a simulator that is gone).
class WineAnnouncement {
public:
    WineAnnouncement(const std::string& comName, bool alive);
    ~WineAnnouncement();
    WineAnnouncement(const WineAnnouncement&) = delete;
    WineAnnouncement& operator=(const WineAnnouncement&) = delete;
    const std::string& Path() const { return path; }

private:
    std::string path;
    int fd = -1;
};

} // namespace winetest
