#pragma once
// The user's code library: the index file in the user's data folder, loaded
// on first use. Until the user indexes a folder of their own, the library is
// the starter library shipped with the program. Indexing folders replaces
// their remotes and then the whole file at once: a failure leaves the old
// index as it was.
#include <memory>
#include <string>
#include <vector>

#include "library/FolderIndexing.h"
#include "library/LibraryIndex.h"
#include "library/LibrarySearch.h"

class CodeLibrary {
public:
    // indexFile: where the index is kept; starterFolder: the starter library
    // ("" or a missing folder: none).
    CodeLibrary(std::string indexFile, std::string starterFolder);
    ~CodeLibrary();

    // Throws LibraryFileError when the file exists but cannot be read or is damaged.
    const LibraryIndex& Index();
    const LibrarySearch& Search();

    // Indexes the folders and saves the index; throws LibraryFileError when
    // it cannot be saved (the file keeps the old index).
    std::vector<FolderIndexing> AddFolders(const std::vector<std::string>& folders);

    const std::string& IndexFile() const { return indexFile; }

private:
    void Save() const;

    std::string indexFile;
    std::string starterFolder;
    std::unique_ptr<LibraryIndex> index;
    std::unique_ptr<LibrarySearch> search;
};

// The index file in the user's data folder ("" when the system names no such folder).
std::string UserLibraryIndexFile();
// The starter library installed with the program: "biblioteca" beside the
// executable, or share/zentrola/biblioteca beside its bin folder; "" when neither exists.
std::string InstalledStarterLibrary();

// Where the starter library comes from and under which licence, as About
// names it (Windows-1252).
std::string StarterLibraryCredit();
