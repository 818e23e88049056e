#pragma once
// Searching the library's remotes by words. Every word must be the start of
// a word of the remote's description or of one of its signal names, ignoring
// case and accents ("sams" finds Samsung). Remotes whose description holds
// the words whole (an exact brand or model) come first, then those that hold
// more of them in the description than in signal names; ties keep index
// order. Built once per index; a search over 200 000 codes takes a few
// milliseconds.
#include <string>
#include <vector>

#include "library/LibraryIndex.h"

class LibrarySearch {
public:
    // The index must outlive the search.
    explicit LibrarySearch(const LibraryIndex& index);

    // IDs of the matching remotes, best first; every remote for no words.
    std::vector<std::size_t> Find(const std::string& words) const;

private:
    struct Entry {
        std::vector<std::string> description; // sorted, unique
        std::vector<std::string> signals;     // sorted, unique
    };
    std::vector<Entry> entries;
};
