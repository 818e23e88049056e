// Large program files, each in a process of its own: the command-line tool
// checking a program of about 100 MB; the editor opening one of about 2 MB
// (some 44 000 NEC rows, more than any controller holds) and one of about
// 50 MB, which it must open or refuse within seconds.
//   bench_large_files CLI EDITOR_STARTUP
// Memory: the process's peak resident memory per byte of the file (for the
// editor less what the empty editor takes). Time: for the tool, seconds per
// MB of file against reading the same file into memory, measured in the same
// run; for the editor, from its start to its first painted window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/ProgramGenerator.h"
#include "program/ProgramFile.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
// The command-line tool holds at most this many bytes per byte of file.
constexpr double kCliMemoryTarget = 4.0;
// The editor shows a 2 MB program within this many seconds of its start,
// and grows by at most this many bytes per byte of it.
constexpr double kOpenTwoSeconds = 2.0;
constexpr double kGrowthTarget = 10.0;
// A 50 MB file is opened or refused within this many seconds; the run stops
// waiting for it after kFiftyLimit.
constexpr double kFiftyTarget = 10.0;
constexpr double kFiftyLimit = 60.0;

struct Child {
    double seconds = 0;
    bool killed = false; // still running at the deadline
    long peakKb = 0;     // the whole process's peak resident memory
    std::string output;
    int status = 0;
};

// Runs the command to its end, or kills it once `limit` seconds have passed.
Child Spawn(const std::vector<std::string>& command, double limit = 600)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    Child child;
    const bench::Clock::time_point start = bench::Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    char buffer[256];
    for (;;) {
        const double left = limit - bench::SecondsSince(start);
        pollfd ready{pipeFds[0], POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left * 1000) + 1) == 0) {
            kill(pid, SIGKILL);
            child.killed = true;
            break;
        }
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        child.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    rusage usage{};
    wait4(pid, &child.status, 0, &usage);
    child.seconds = bench::SecondsSince(start);
    child.peakKb = usage.ru_maxrss;
    return child;
}

// Reading the whole file into memory, warm: the floor of any command on it.
double ReadSeconds(const std::string& path)
{
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
        const bench::Clock::time_point start = bench::Clock::now();
        ProgramLines ignored;
        std::string bytes;
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        fstat(fd, &status);
        bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        for (ssize_t got; done < bytes.size() && (got = read(fd, &bytes[done], bytes.size() - done)) > 0;)
            done += static_cast<std::size_t>(got);
        close(fd);
        times.push_back(bench::SecondsSince(start));
    }
    return bench::Median(times);
}

// NEC rows (about 40 bytes with their labels) and one raw IR row (about
// 1050) in every 50, up to the size asked for.
std::string MakeProgram(const fs::path& folder, const std::string& name, double megabytes)
{
    const std::size_t rows = static_cast<std::size_t>(megabytes * kMiB / (40.0 * 49 / 50 + 1060.0 / 50));
    const std::string path = (folder / name).string();
    if (!WriteProgramFile(path, LargeProgram(rows - rows / 50, rows / 50))) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

double MegabytesOf(const std::string& path)
{
    return static_cast<double>(fs::file_size(path)) / kMiB;
}

// The peak resident memory the editor reported once painted; 0 when it
// painted nothing.
long PaintedPeakKb(const Child& child)
{
    double at = 0;
    long rss = 0, hwm = 0;
    const std::size_t found = child.output.find("PAINTED ");
    if (found == std::string::npos ||
        std::sscanf(child.output.c_str() + found, "PAINTED %lf %ld %ld", &at, &rss, &hwm) != 3)
        return 0;
    return hwm;
}

// NEC rows with their labels (about 47 bytes each) up to the size asked for.
std::string MakeNecProgram(const fs::path& folder, const std::string& name, std::size_t rows)
{
    const std::string path = (folder / name).string();
    if (!WriteProgramFile(path, LargeProgram(rows, 0))) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_large_files CLI EDITOR_STARTUP\n");
        return 2;
    }
    const std::string cli = argv[1], editor = argv[2];
    std::string work = (fs::temp_directory_path() / "zentrola-large-XXXXXX").string();
    if (mkdtemp(work.data()) == nullptr)
        return 1;
    setenv("XDG_RUNTIME_DIR", work.c_str(), 1); // no simulator of another run is found

    char detail[240];
    bool met = true;

    const std::string hundred = MakeProgram(work, "cien.zolp", 100);
    const double hundredMb = MegabytesOf(hundred);
    const double readHundred = ReadSeconds(hundred);
    const Child check = Spawn({cli, "check", hundred});
    if (!WIFEXITED(check.status) || WEXITSTATUS(check.status) != 0) {
        std::fprintf(stderr, "zentrola-cli check failed on the large program\n");
        return 1;
    }
    const double checkMemory = static_cast<double>(check.peakKb) * 1024.0 / (hundredMb * kMiB);
    std::snprintf(detail, sizeof detail, "check of %.0f MB: %.1f s, peak %.0f MB resident; reading it %.2f s",
                  hundredMb, check.seconds, static_cast<double>(check.peakKb) / 1024.0, readHundred);
    met &= bench::Report("6. CLI check memory / file size", checkMemory, "%.2f", kCliMemoryTarget, false, detail);
    bench::Inform("6. CLI check s per MB / reading", check.seconds / readHundred, "%.0f", detail);
    fs::remove(hundred);

    // The editor with a large program: time to its first painted window and
    // what it grows by, against the empty editor.
    const long emptyKb = PaintedPeakKb(Spawn({editor}));
    if (emptyKb == 0) {
        std::fprintf(stderr, "the empty editor reported nothing\n");
        return 1;
    }
    const std::string two = MakeNecProgram(work, "dos.zolp", 44000);
    const double twoMb = MegabytesOf(two);
    const Child openTwo = Spawn({editor, two}, 120);
    const long twoKb = PaintedPeakKb(openTwo);
    if (twoKb == 0) {
        std::fprintf(stderr, "the editor did not show the 2 MB program within 120 s\n");
        return 1;
    }
    const double growth = static_cast<double>(twoKb - emptyKb) * 1024.0 / (twoMb * kMiB);
    std::snprintf(detail, sizeof detail,
                  "44 000 NEC rows, %.1f MB: shown after %.2f s, peak %.0f MB resident (empty editor %.0f MB)", twoMb,
                  openTwo.seconds, static_cast<double>(twoKb) / 1024.0, static_cast<double>(emptyKb) / 1024.0);
    met &= bench::Report("7. editor opens 2 MB (s)", openTwo.seconds, "%.2f", kOpenTwoSeconds, false, detail);
    met &= bench::Report("7. editor growth / 2 MB file", growth, "%.1f", kGrowthTarget, false, detail);
    fs::remove(two);

    // Far beyond any controller: opened or refused, within seconds.
    const std::string fifty = MakeProgram(work, "cincuenta.zolp", 50);
    const double fiftyMb = MegabytesOf(fifty);
    const Child openFifty = Spawn({editor, fifty}, kFiftyLimit);
    const long fiftyKb = PaintedPeakKb(openFifty);
    if (openFifty.killed)
        std::snprintf(detail, sizeof detail, "%.0f MB: no answer within %.0f s, stopped", fiftyMb, kFiftyLimit);
    else
        std::snprintf(detail, sizeof detail, "%.0f MB: %s after %.2f s, peak %.0f MB resident", fiftyMb,
                      fiftyKb > 0 ? "window shown" : "ended", openFifty.seconds,
                      static_cast<double>(std::max(fiftyKb, openFifty.peakKb)) / 1024.0);
    met &= bench::Report("7. editor with 50 MB (s)", openFifty.killed ? kFiftyLimit : openFifty.seconds, "%.1f",
                         kFiftyTarget, false, detail);

    fs::remove_all(work);
    return met ? 0 : 3;
}
