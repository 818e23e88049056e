#pragma once
// The code library's index: the remotes found under the folders the user
// indexed, each with the NEC codes of its signals. A remote is one file; its
// path below the indexed folder says what it is (category, brand, model).
// Names and descriptions are Windows-1252; folders and paths are file names
// as the file functions take them (UTF-8 on Windows).
#include <cstdint>
#include <string>
#include <vector>

#include "irformats/ImportedCode.h"

struct LibrarySignal {
    std::string name;
    uint32_t code = 0;
    RepeatStyle repeat = RepeatStyle::ShortFrame;
};

struct LibraryRemote {
    std::string folder; // the indexed folder it was found under
    std::string path;   // below that folder, '/' between folders
    std::vector<LibrarySignal> signals;

    // The path without its file extension, as the user reads it.
    std::string Description() const;
};

// Remotes are numbered from 1 in index order: the ID the user names.
struct LibraryIndex {
    std::vector<LibraryRemote> remotes;

    // The remote with that ID, or null.
    const LibraryRemote* Find(std::size_t id) const;
    std::size_t CodeCount() const;
    // The remotes found under a folder take the place of what the index held
    // from it (the same folder indexed again), or go at the end.
    void ReplaceFolder(const std::string& folder, std::vector<LibraryRemote> found);
};

// The index as the text of its file, and back. Reading a text that is not an
// index throws LibraryFileError.
std::string LibraryIndexText(const LibraryIndex& index);
LibraryIndex ParseLibraryIndex(const std::string& text);
