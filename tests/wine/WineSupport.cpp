/*
 * Finds the Wine prefix, its user's local AppData and the announcement folder, turns Linux paths
 * into Z: drive paths, and runs Windows programs through wine with standard input from /dev/null
 * and output captured to files in a temporary folder. RunningWindowsProgram starts the child in
 * its constructor; Interrupt, WaitForOutput and Wait act on that pid, and Wait marks it reaped so
 * that the destructor kills only a child not yet waited for. ComLink and WineAnnouncement create a
 * dosdevices link or an announcement file when built and remove it when destroyed.
 */
#include "tests/wine/WineSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp so that wine runs with this process's environment, WINEPREFIX included.
extern char** environ;

namespace fs = std::filesystem;

namespace winetest {
namespace {

// The byte a running simulator keeps locked in its announcement (the Windows
// build tests it with LockFileEx; Wine maps that to a POSIX record lock).
const off_t kLivenessByte = 0x40000000;

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

std::string PrefixPath()
{
    const char* prefix = std::getenv("WINEPREFIX");
    // An empty WINEPREFIX counts as unset; without HOME the fallback becomes "/.wine".
    return prefix && *prefix ? prefix : std::string(std::getenv("HOME") ? std::getenv("HOME") : "") + "/.wine";
}

std::string LocalAppDataPath()
{
    // drive_c/users/<the user>/AppData/Local; "Public" is shared by all.
    std::error_code error;
    // With the error_code overload a missing users folder yields no entries instead of throwing,
    // and the search ends at ADD_FAILURE; the first matching folder in iteration order wins.
    for (const auto& entry : fs::directory_iterator(PrefixPath() + "/drive_c/users", error)) {
        if (entry.path().filename() != "Public" && fs::is_directory(entry.path() / "AppData" / "Local"))
            return (entry.path() / "AppData" / "Local").string();
    }
    ADD_FAILURE() << "no user folder in the Wine prefix " << PrefixPath();
    return {};
}

std::string AnnounceFolderPath()
{
    return LocalAppDataPath() + "/Zentrola/ports";
}

std::string WindowsPath(const std::string& linuxPath)
{
    // For example "/tmp/x.zolp" becomes "Z:\tmp\x.zolp"; the input must be absolute for the result
    // to be a full drive path.
    std::string path = "Z:" + linuxPath;
    for (char& c : path) {
        if (c == '/')
            c = '\\';
    }
    return path;
}

clitest::CliResult RunWindowsCli(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{ZENTROLA_WINDOWS_CLI};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunningWindowsProgram(command).Wait();
}

bool WaitUntil(const std::function<bool()>& done)
{
    // The deadline is fixed when the call starts; done() is checked before each 20 ms sleep, so a
    // condition already true returns at once.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

RunningWindowsProgram::RunningWindowsProgram(const std::vector<std::string>& command)
{
    std::vector<std::string> texts{"wine"};
    texts.insert(texts.end(), command.begin(), command.end());
    // The pointers point into texts, which stays alive and unchanged until the spawn has copied
    // them.
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These files are opened in the child; out and err are truncated on each run and read later by
    // Wait and WaitForOutput.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, capture.Path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, capture.Path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawnp returns its error number instead of setting errno, hence strerror(spawned);
    // child = -1 then turns Interrupt, Wait and the destructor into no-ops.
    const int spawned = posix_spawnp(&child, "wine", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start wine: " << std::strerror(spawned);
        child = -1;
    }
}

RunningWindowsProgram::~RunningWindowsProgram()
{
    // The waitpid after SIGKILL collects the child so that no zombie is left.
    if (child > 0 && !reaped) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
}

bool RunningWindowsProgram::WaitForOutput(const std::string& text) const
{
    // The whole output file is read again on every poll.
    return WaitUntil([&] { return ReadWhole(capture.Path("out")).find(text) != std::string::npos; });
}

void RunningWindowsProgram::Interrupt() const
{
    // kill with -1 would signal every process the caller may signal, so an unstarted child is
    // skipped.
    if (child > 0)
        ::kill(child, SIGINT);
}

clitest::CliResult RunningWindowsProgram::Wait()
{
    clitest::CliResult result;
    if (child <= 0)
        return result;
    int status = 0;
    // waitpid is retried when a signal interrupts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    reaped = true;
    // A child ended by a signal reports -1, so the interrupt tests' 130 has to arrive as a normal
    // exit status.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadWhole(capture.Path("out"));
    result.err = ReadWhole(capture.Path("err"));
    return result;
}

ComLink::ComLink(int number, const std::string& devicePath)
    : number(number), link(PrefixPath() + "/dosdevices/com" + std::to_string(number))
{
    ::unlink(link.c_str());
    EXPECT_EQ(::symlink(devicePath.c_str(), link.c_str()), 0) << link << ": " << std::strerror(errno);
}

ComLink::~ComLink()
{
    ::unlink(link.c_str());
}

WineAnnouncement::WineAnnouncement(const std::string& comName, bool alive)
{
    // The process id together with this counter keeps names distinct within one test process and
    // across processes.
    static int serial = 0;
    const std::string folder = AnnounceFolderPath();
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    path = folder + "/sim-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    // O_CLOEXEC keeps the descriptor out of the wine processes spawned later.
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_GE(fd, 0) << path;
    // One line: COM name, tab, description, tab, process id.
    const std::string text = comName + "\tMirvak VCP (simulated)\t" + std::to_string(::getpid()) + "\n";
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    if (alive) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        // A record lock may lie past the end of the file; it stays held until the descriptor is
        // closed in the destructor.
        lock.l_start = kLivenessByte;
        lock.l_len = 1;
        EXPECT_EQ(::fcntl(fd, F_SETLK, &lock), 0) << std::strerror(errno);
    }
}

WineAnnouncement::~WineAnnouncement()
{
    ::unlink(path.c_str());
    if (fd >= 0)
        ::close(fd);
}

} // namespace winetest
