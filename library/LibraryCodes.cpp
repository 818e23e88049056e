/*
 * Turns a list of remote IDs, resolved through LibraryIndex::Find, into the shapes the rest of the
 * program uses. IDs that find no remote are skipped by each function. ReadingsOfRemotes makes
 * import readings. CommonFunctions groups signal names by their search words. GatherCandidates
 * collects the distinct codes of one function with how many remotes share each.
 */
#include "library/LibraryCodes.h"

#include <algorithm>
#include <map>

#include "library/SearchText.h"

std::vector<SourceReading> ReadingsOfRemotes(const LibraryIndex& index, const std::vector<std::size_t>& ids)
{
    std::vector<SourceReading> readings;
    for (const std::size_t id : ids) {
        const LibraryRemote* remote = index.Find(id);
        if (!remote)
            continue;
        SourceReading reading;
        reading.fileName = remote->path;
        reading.format = "biblioteca";
        for (const LibrarySignal& signal : remote->signals) {
            ImportedCode code;
            code.name = signal.name;
            code.code = signal.code;
            code.repeat = signal.repeat;
            // Example: path "tv/samsung.ir" with signal "Power" gives the place "tv/samsung
            // (Power)", because Description drops the extension.
            code.place = remote->Description() + " (" + signal.name + ")";
            reading.codes.push_back(code);
        }
        readings.push_back(std::move(reading));
    }
    return readings;
}

std::vector<LibraryFunction> CommonFunctions(const LibraryIndex& index, const std::vector<std::size_t>& ids)
{
    struct Tally {
        // `first` is the order in which the word list was first met and breaks ties. `remotes`
        // counts the remotes having it. `spellings` counts each exact name used.
        std::size_t first = 0, remotes = 0;
        std::map<std::string, std::size_t> spellings;
    };
    std::map<std::vector<std::string>, Tally> tallies;
    for (const std::size_t id : ids) {
        const LibraryRemote* remote = index.Find(id);
        if (!remote)
            continue;
        std::vector<std::vector<std::string>> seen;
        for (const LibrarySignal& signal : remote->signals) {
            std::vector<std::string> words = SearchWords(signal.name);
            // A remote naming "Vol_Up" and "VOL UP" counts once for "vol up", and only its first
            // spelling is tallied. Names with no letter or digit are skipped.
            if (words.empty() || std::find(seen.begin(), seen.end(), words) != seen.end())
                continue;
            seen.push_back(words);
            // tallies.size() is taken before any insertion, so new word lists get 0, 1, 2… An
            // existing tally keeps its `first`.
            Tally& tally = tallies.try_emplace(words, Tally{tallies.size(), 0, {}}).first->second;
            ++tally.remotes;
            ++tally.spellings[signal.name];
        }
    }
    std::vector<std::pair<std::size_t, LibraryFunction>> ordered;
    for (const auto& [words, tally] : tallies) {
        // max_element keeps the first of equal counts, and spellings is sorted by byte value. So
        // with "Power" and "POWER" used twice each, "POWER" wins.
        const auto spelling = std::max_element(tally.spellings.begin(), tally.spellings.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
        ordered.push_back({tally.first, {spelling->first, tally.remotes}});
    }
    // tallies is ordered by words, not by appearance, so `first` restores appearance order among
    // equal counts.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.second.remotes != b.second.remotes ? a.second.remotes > b.second.remotes : a.first < b.first;
    });
    std::vector<LibraryFunction> functions;
    for (auto& entry : ordered)
        functions.push_back(std::move(entry.second));
    return functions;
}

std::vector<TrialCandidate> GatherCandidates(const LibraryIndex& index, const std::vector<std::size_t>& ids,
                                             const std::string& function)
{
    // Whole word lists are compared: "Vol_Up" matches "vol up", but "Vol Up 2" does not.
    const std::vector<std::string> wanted = SearchWords(function);
    std::vector<TrialCandidate> candidates;
    std::map<uint32_t, std::size_t> position;
    for (const std::size_t id : ids) {
        const LibraryRemote* remote = index.Find(id);
        if (!remote)
            continue;
        // Two signals of one remote with the same words and code count that remote once. Different
        // codes each count.
        std::vector<uint32_t> counted; // a remote counts once for each code
        for (const LibrarySignal& signal : remote->signals) {
            if (SearchWords(signal.name) != wanted ||
                std::find(counted.begin(), counted.end(), signal.code) != counted.end())
                continue;
            counted.push_back(signal.code);
            // `position` maps each code to its slot, so the first remote met with a code sets its
            // repeat style.
            const auto found = position.try_emplace(signal.code, candidates.size());
            if (found.second)
                candidates.push_back({signal.code, signal.repeat, 0});
            ++candidates[found.first->second].remotes;
        }
    }
    // stable_sort keeps first-appearance order among codes shared by equally many remotes.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TrialCandidate& a, const TrialCandidate& b) { return a.remotes > b.remotes; });
    return candidates;
}
