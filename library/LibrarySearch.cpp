#include "library/LibrarySearch.h"

#include <algorithm>

#include "library/SearchText.h"

namespace {

std::vector<std::string> Sorted(std::vector<std::string> words)
{
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

// 2 when a word equals `word`, 1 when one starts with it, 0 otherwise.
int Match(const std::vector<std::string>& sorted, const std::string& word)
{
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), word);
    if (found == sorted.end() || found->compare(0, word.size(), word) != 0)
        return 0;
    return *found == word ? 2 : 1;
}

} // namespace

LibrarySearch::LibrarySearch(const LibraryIndex& index)
{
    entries.reserve(index.remotes.size());
    for (const LibraryRemote& remote : index.remotes) {
        Entry entry;
        entry.description = Sorted(SearchWords(remote.Description()));
        std::vector<std::string> names;
        for (const LibrarySignal& signal : remote.signals)
            for (std::string& word : SearchWords(signal.name))
                names.push_back(std::move(word));
        entry.signals = Sorted(std::move(names));
        entries.push_back(std::move(entry));
    }
}

std::vector<std::size_t> LibrarySearch::Find(const std::string& text) const
{
    const std::vector<std::string> words = SearchWords(text);
    struct Hit {
        std::size_t id;
        int whole;       // words equal to a description word
        int description; // words found in the description
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Hit hit{i + 1, 0, 0};
        bool all = true;
        for (const std::string& word : words) {
            const int inDescription = Match(entries[i].description, word);
            if (inDescription == 0 && Match(entries[i].signals, word) == 0) {
                all = false;
                break;
            }
            hit.whole += inDescription == 2;
            hit.description += inDescription > 0;
        }
        if (all)
            hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.whole != b.whole ? a.whole > b.whole : a.description > b.description;
    });
    std::vector<std::size_t> ids;
    ids.reserve(hits.size());
    for (const Hit& hit : hits)
        ids.push_back(hit.id);
    return ids;
}
