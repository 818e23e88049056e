#include "library/LibrarySearch.h"

#include <algorithm>
#include <unordered_map>

#include "library/SearchText.h"

LibrarySearch::LibrarySearch(const LibraryIndex& index) : remoteCount(index.remotes.size())
{
    std::unordered_map<std::string, std::vector<Posting>> byWord;
    for (std::size_t i = 0; i < index.remotes.size(); ++i) {
        const auto entry = static_cast<std::uint32_t>(i);
        const LibraryRemote& remote = index.remotes[i];
        // A word in the description and in a signal name counts as in the
        // description; each remote once per word.
        for (std::string& word : SearchWords(remote.Description())) {
            std::vector<Posting>& list = byWord[std::move(word)];
            if (list.empty() || list.back().entry != entry)
                list.push_back({entry, true});
        }
        for (const LibrarySignal& signal : remote.signals) {
            for (std::string& word : SearchWords(signal.name)) {
                std::vector<Posting>& list = byWord[std::move(word)];
                if (list.empty() || list.back().entry != entry)
                    list.push_back({entry, false});
            }
        }
    }
    vocabulary.reserve(byWord.size());
    for (const auto& [word, list] : byWord)
        vocabulary.push_back(word);
    std::sort(vocabulary.begin(), vocabulary.end());
    postings.reserve(vocabulary.size());
    for (const std::string& word : vocabulary)
        postings.push_back(std::move(byWord[word]));
}

std::vector<std::size_t> LibrarySearch::Find(const std::string& text) const
{
    const std::vector<std::string> words = SearchWords(text);
    // Per remote: how many words it matched, how many whole in its
    // description, how many in its description at all.
    std::vector<unsigned> matched(remoteCount, 0), whole(remoteCount, 0), described(remoteCount, 0);
    // This word's best match per remote: 0 none, 1 a signal name, 2 a
    // description word starting with it, 3 a description word equal to it.
    std::vector<unsigned char> best(remoteCount, 0);
    for (const std::string& word : words) {
        std::fill(best.begin(), best.end(), 0);
        for (auto at = std::lower_bound(vocabulary.begin(), vocabulary.end(), word);
             at != vocabulary.end() && at->compare(0, word.size(), word) == 0; ++at) {
            const bool equal = at->size() == word.size();
            for (const Posting& posting : postings[static_cast<std::size_t>(at - vocabulary.begin())]) {
                const unsigned char level = posting.inDescription ? (equal ? 3 : 2) : 1;
                best[posting.entry] = std::max(best[posting.entry], level);
            }
        }
        for (std::size_t i = 0; i < remoteCount; ++i) {
            if (best[i] == 0)
                continue;
            ++matched[i];
            whole[i] += best[i] == 3;
            described[i] += best[i] >= 2;
        }
    }
    struct Hit {
        std::size_t id;
        unsigned whole;
        unsigned description;
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < remoteCount; ++i)
        if (matched[i] == words.size())
            hits.push_back({i + 1, whole[i], described[i]});
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.whole != b.whole ? a.whole > b.whole : a.description > b.description;
    });
    std::vector<std::size_t> ids;
    ids.reserve(hits.size());
    for (const Hit& hit : hits)
        ids.push_back(hit.id);
    return ids;
}
