/*
 * Converts the library index to the text of its file and back, and answers lookups by ID. The text
 * holds the header, then "F" folder lines, "R" remote lines naming a folder by number, and "S"
 * signal lines belonging to the remote above them. ParseLibraryIndex throws LibraryFileError at
 * the first line it cannot take, giving that line's number. ReplaceFolder keeps a re-indexed
 * folder's remotes where they stood, so earlier IDs do not move.
 */
#include "library/LibraryIndex.h"

#include <algorithm>

#include "irformats/NecFrame.h"
#include "irformats/SourceText.h"
#include "library/LibraryErrors.h"

namespace {

// Header line, then one line per remote ("R", folder number, path) and per
// signal ("S", code, repeat, name), tab between fields; folders ("F") are
// numbered in the order they first appear.
const char* const kHeader = "ZENTROLA BIBLIOTECA 1";

// Names come from other tools' files: no tab or line end may break a line.
std::string OneLine(const std::string& text)
{
    // Replacing instead of removing keeps the words of a name apart: "Vol\tUp" becomes "Vol Up".
    std::string clean = text;
    for (char& c : clean)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return clean;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // A line without a tab gives one field, and "a\t\tb" gives "a", "" and "b". An empty line
        // gives one empty field, so fields[0] always exists.
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

[[noreturn]] void Broken(std::size_t line)
{
    throw LibraryFileError(
        "el \xEDndice de la biblioteca est\xE1 da\xF1"
        "ado (l\xEDnea " +
        std::to_string(line) + ")");
}

} // namespace

std::string LibraryRemote::Description() const
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot counts only inside the last part of the path and not as its first character.
    // "tv/samsung.ir" gives "tv/samsung", while "tv/.hidden" and "my.folder/remote" stay whole.
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return SourceTextToCp1252(extension ? path.substr(0, dot) : path);
}

const LibraryRemote* LibraryIndex::Find(std::size_t id) const
{
    // IDs start at 1, so id 0 and any id past the last remote give null.
    return id >= 1 && id <= remotes.size() ? &remotes[id - 1] : nullptr;
}

std::size_t LibraryIndex::CodeCount() const
{
    std::size_t count = 0;
    for (const LibraryRemote& remote : remotes)
        count += remote.signals.size();
    return count;
}

void LibraryIndex::ReplaceFolder(const std::string& folder, std::vector<LibraryRemote> found)
{
    const auto from = [&](const LibraryRemote& remote) { return remote.folder == folder; };
    const auto first = std::find_if(remotes.begin(), remotes.end(), from);
    // `at` is the place of the first remote from that folder, or the end when the folder is new.
    const std::size_t at = static_cast<std::size_t>(first - remotes.begin());
    remotes.erase(std::remove_if(remotes.begin(), remotes.end(), from), remotes.end());
    // No remote before `at` is from that folder, so `at` is still in range after the erase. The
    // remotes before it keep their IDs, while later IDs shift by the difference in count.
    remotes.insert(remotes.begin() + static_cast<std::ptrdiff_t>(std::min(at, remotes.size())),
                   std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

std::string LibraryIndexText(const LibraryIndex& index)
{
    std::string text = std::string(kHeader) + "\n";
    std::vector<std::string> folders;
    for (const LibraryRemote& remote : index.remotes) {
        // A folder's number is its place in first-appearance order, and its "F" line is written
        // just before the first remote that needs it.
        auto found = std::find(folders.begin(), folders.end(), remote.folder);
        if (found == folders.end()) {
            folders.push_back(remote.folder);
            text += "F\t" + OneLine(remote.folder) + "\n";
            found = folders.end() - 1;
        }
        text += "R\t" + std::to_string(found - folders.begin()) + "\t" + OneLine(remote.path) + "\n";
        for (const LibrarySignal& signal : remote.signals)
            text += "S\t" + NecHexText(signal.code) + "\t" + (signal.repeat == RepeatStyle::WholeFrame ? "N" : "R") +
                    "\t" + OneLine(signal.name) + "\n";
    }
    return text;
}

LibraryIndex ParseLibraryIndex(const std::string& text)
{
    LibraryIndex index;
    std::vector<std::string> folders;
    std::size_t number = 0, start = 0;
    while (start < text.size()) {
        // The last line may lack '\n'. A final '\n' makes no extra line, but a blank line in
        // between fails the parse.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // The header must match exactly, so a trailing "\r" breaks it.
        if (++number == 1) {
            if (line != kHeader)
                Broken(number);
            continue;
        }
        const std::vector<std::string> fields = Fields(line);
        unsigned long long value = 0;
        if (fields[0] == "F" && fields.size() == 2) {
            folders.push_back(fields[1]);
        } else if (fields[0] == "R" && fields.size() == 3 && ParseUnsigned(fields[1], value) &&
                   value < folders.size()) {
            index.remotes.push_back({folders[value], fields[2], {}});
        } else if (fields[0] == "S" && fields.size() == 4 && !index.remotes.empty() && fields[1].size() == 8 &&
                   ParseUnsigned("0x" + fields[1], value) && (fields[2] == "R" || fields[2] == "N")) {
            index.remotes.back().signals.push_back(
                {fields[3], static_cast<uint32_t>(value),
                 fields[2] == "N" ? RepeatStyle::WholeFrame : RepeatStyle::ShortFrame});
        } else {
            Broken(number);
        }
    }
    if (number == 0)
        Broken(1);
    return index;
}
