// Large program files: the command-line tool checking a program of about
// 100 MB, and the editor opening one of about 10 MB, each in a process of
// its own.
//   bench_large_files CLI EDITOR_STARTUP
// Memory: the process's peak resident memory per byte of the file (for the
// editor less what the empty editor takes). Time: seconds per MB of file
// against reading the same file into memory, measured in the same run.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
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

struct Child {
    double seconds = 0;
    long peakKb = 0; // the whole process's peak resident memory
    std::string output;
    int status = 0;
};

Child Spawn(const std::vector<std::string>& command)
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
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        child.output.append(buffer, static_cast<std::size_t>(got));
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

long PaintedPeakKb(const Child& child)
{
    double at = 0;
    long rss = 0, hwm = 0;
    const std::size_t found = child.output.find("PAINTED ");
    if (found == std::string::npos ||
        std::sscanf(child.output.c_str() + found, "PAINTED %lf %ld %ld", &at, &rss, &hwm) != 3) {
        std::fprintf(stderr, "the editor reported nothing\n");
        std::exit(1);
    }
    return hwm;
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

    const std::string ten = MakeProgram(work, "diez.zolp", 10);
    const double tenMb = MegabytesOf(ten);
    const double readTen = ReadSeconds(ten);
    const long emptyKb = PaintedPeakKb(Spawn({editor}));
    const Child open = Spawn({editor, ten});
    const long openKb = PaintedPeakKb(open);
    const double editorMemory = static_cast<double>(openKb - emptyKb) * 1024.0 / (tenMb * kMiB);
    std::snprintf(
        detail, sizeof detail,
        "editor with %.0f MB: shown after %.1f s, peak %.0f MB resident (empty editor %.0f MB); reading it %.3f s",
        tenMb, open.seconds, static_cast<double>(openKb) / 1024.0, static_cast<double>(emptyKb) / 1024.0, readTen);
    bench::Inform("7. editor memory per byte of file", editorMemory, "%.1f", detail);
    bench::Inform("7. editor s per MB / reading", open.seconds / readTen, "%.0f", detail);

    fs::remove_all(work);
    return met ? 0 : 3;
}
