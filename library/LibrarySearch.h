#pragma once
// Searching the library's remotes by words. Every word must be the start of
// a word of the remote's description or of one of its signal names, ignoring
// case and accents ("sams" finds Samsung). Remotes whose description holds
// the words whole (an exact brand or model) come first, then those that hold
// more of them in the description than in signal names; ties keep index
// order. Built once per index (a word list with the remotes holding each
// word), so a search reads only the words that start with what was typed.
#include <cstdint>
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
    // Each word of the remotes' descriptions and signal names, sorted, with
    // the remotes holding it: a prefix is a range of words.
    struct Posting {
        std::uint32_t entry; // index in the index's remotes
        bool inDescription;  // else only in a signal name
    };
    std::vector<std::string> vocabulary;
    std::vector<std::vector<Posting>> postings; // one list per vocabulary word
    std::size_t remoteCount = 0;
};
