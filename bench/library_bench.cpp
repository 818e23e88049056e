// The code library: indexing 9 000 code files, searching an index of more
// than 200 000 codes, and one step of "try until it works" against the
// simulated controller paced at 9600 8E1.
//   bench_library STARTER_FOLDER
// The 9 000 files are the starter library's real remotes, copied into as many
// folders as it takes. Exit status 3 when a target is missed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "library/CodeTrial.h"
#include "library/FolderIndexing.h"
#include "library/LibraryCodes.h"
#include "library/LibraryIndex.h"
#include "library/LibrarySearch.h"
#include "link/ControllerProxy.h"
#include "sim/SimController.h"
#include "testing/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::size_t kFiles = 9000;
const std::size_t kCodes = 200000;

std::vector<fs::path> CodeFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".ir")
            files.push_back(entry.path());
    return files;
}

// kFiles files: the starter's remotes again and again, each copy in a
// folder of its own.
void FillCollection(const fs::path& starter, const fs::path& collection)
{
    const std::vector<fs::path> files = CodeFiles(starter);
    for (std::size_t made = 0; made < kFiles; ++made) {
        const fs::path& original = files[made % files.size()];
        const fs::path target =
            collection / ("copia" + std::to_string(made / files.size())) / fs::relative(original, starter);
        fs::create_directories(target.parent_path());
        fs::copy_file(original, target, fs::copy_options::overwrite_existing);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_library STARTER_FOLDER\n");
        return 2;
    }
    const fs::path starter = argv[1];
    const TempFolder work("zentrola-bench-library");
    const fs::path collection = fs::path(work.Root()) / "coleccion";
    FillCollection(starter, collection);
    bool met = true;

    // Indexing: every file read, the remotes kept.
    const auto indexStart = bench::Clock::now();
    const FolderIndexing indexed = IndexFolder(collection.string());
    const double indexSeconds = bench::SecondsSince(indexStart);
    LibraryIndex index;
    index.ReplaceFolder(indexed.folder, indexed.remotes);
    char detail[200];
    std::snprintf(detail, sizeof detail, "%zu files read, %zu remotes, %zu codes, %zu failed", indexed.filesRead,
                  index.remotes.size(), index.CodeCount(), indexed.failures.size());
    met &= bench::Report("8. index 9 000 files (s)", indexSeconds, "%.2f", 30.0, false, detail);

    // Searching: the same remotes under more folders until the index holds
    // kCodes codes.
    LibraryIndex large;
    for (std::size_t copy = 0; large.CodeCount() < kCodes; ++copy) {
        std::vector<LibraryRemote> remotes = index.remotes;
        for (LibraryRemote& remote : remotes)
            remote.folder += "/otra" + std::to_string(copy);
        large.ReplaceFolder(index.remotes.front().folder + "/otra" + std::to_string(copy), std::move(remotes));
    }
    const auto searchBuild = bench::Clock::now();
    const LibrarySearch search(large);
    const double buildSeconds = bench::SecondsSince(searchBuild);
    std::vector<double> times;
    const char* const queries[] = {"philips", "phil tv", "grundig power", "tv power", "t", "zzz", ""};
    std::size_t found = 0;
    for (int round = 0; round < 5; ++round) {
        for (const char* words : queries) {
            const auto start = bench::Clock::now();
            found += search.Find(words).size();
            times.push_back(1000 * bench::SecondsSince(start));
        }
    }
    std::snprintf(detail, sizeof detail, "%zu remotes, %zu codes; worst %.1f ms; %zu found; search built in %.2f s",
                  large.remotes.size(), large.CodeCount(), bench::Percentile(times, 1.0), found / 5, buildSeconds);
    met &=
        bench::Report("8. search 200 000 codes p95 (ms)", bench::Percentile(times, 0.95), "%.1f", 50.0, false, detail);

    // One try step: the candidates gathered, the probe program written, the
    // candidate tried; then the next candidate of the same batch, tried alone.
    setenv("XDG_RUNTIME_DIR", work.Root().c_str(), 1);
    SimController::Options options;
    options.paced = true;
    SimController sim(options);
    const LibrarySearch small(index);
    const auto gatherStart = bench::Clock::now();
    CodeTrial trial(GatherCandidates(index, small.Find("tv"), "power"));
    const double gatherMs = 1000 * bench::SecondsSince(gatherStart);
    ProgramSourceFunction source([&trial] { return trial.ProbeProgram(); });
    TheControllerProxy().SetProgramSource(&source);
    const auto firstStart = bench::Clock::now();
    const ProgramLines probe = trial.ProbeProgram();
    if (TheControllerProxy().WriteProgram(probe) != 0 || TheControllerProxy().TestLine(trial.TestTarget()) != 0) {
        std::fprintf(stderr, "the first try failed\n");
        return 1;
    }
    const double firstSeconds = bench::SecondsSince(firstStart);
    trial.Next();
    const auto nextStart = bench::Clock::now();
    if (TheControllerProxy().TestLine(trial.TestTarget()) != 0) {
        std::fprintf(stderr, "the next try failed\n");
        return 1;
    }
    const double nextMs = 1000 * bench::SecondsSince(nextStart);
    std::snprintf(detail, sizeof detail, "%zu candidates for tv/power gathered in %.1f ms", trial.Count(), gatherMs);
    bench::Inform("8. first try: probe of " + std::to_string(probe.size()) + " lines (s)", firstSeconds, "%.2f",
                  detail);
    bench::Inform("8. next try in the same batch (ms)", nextMs, "%.0f", "one test command, paced");
    return met ? 0 : 3;
}
