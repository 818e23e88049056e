#pragma once
// Reading every code file under one folder into the library's remotes. A file
// whose content one of the importer's formats recognises is read; a file that
// cannot be read, or that has the name of a code file but content none of the
// formats knows, is a failure, counted and listed; other files (pictures,
// texts) are passed over. No failure stops the rest.
#include <string>
#include <vector>

#include "library/LibraryIndex.h"

struct FailedFile {
    std::string path; // below the folder
    std::string reason;
};

struct FolderIndexing {
    std::string folder; // as the index keys it: absolute, without "." or ".."
    std::vector<LibraryRemote> remotes;
    std::size_t filesRead = 0;  // files in a code format, with or without NEC codes
    std::size_t withoutNec = 0; // of those, the ones holding no NEC code
    std::vector<FailedFile> failures;
    std::string error; // the folder itself cannot be read (Windows-1252); nothing was found
};

FolderIndexing IndexFolder(const std::string& folder);
