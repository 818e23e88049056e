#pragma once
// The library's codes on their way into a program: as the importer's
// readings (so they become NEC commands exactly as an import makes them),
// the functions the signals name, and the candidates for one function.
#include <string>
#include <vector>

#include "irformats/ImportedCode.h"
#include "library/LibraryIndex.h"

// One reading per remote, its signals as codes; the place names the remote.
std::vector<SourceReading> ReadingsOfRemotes(const LibraryIndex& index, const std::vector<std::size_t>& ids);

struct LibraryFunction {
    std::string name;        // as most of the remotes write it
    std::size_t remotes = 0; // how many of them have it
};

// The functions of the remotes, the most common first (ties in the order
// they first appear).
std::vector<LibraryFunction> CommonFunctions(const LibraryIndex& index, const std::vector<std::size_t>& ids);

struct TrialCandidate {
    uint32_t code = 0;
    RepeatStyle repeat = RepeatStyle::ShortFrame; // as the first remote having it sends it
    std::size_t remotes = 0;                      // how many remotes have it for the function
};

// The codes of every signal naming the function in those remotes (the same
// words, ignoring case, accents and what stands between the words: "Vol_Up"
// names "vol up"), each code once, the one most remotes share first (ties in
// the order they first appear).
std::vector<TrialCandidate> GatherCandidates(const LibraryIndex& index, const std::vector<std::size_t>& ids,
                                             const std::string& function);
