#pragma once
// What can go wrong with the code library's index file.
#include <string>

#include "program/ZentrolaException.h"

// The index cannot be read, is damaged, or cannot be written. The text
// (Windows-1252) says which and where.
class LibraryFileError : public ZentrolaException {
public:
    explicit LibraryFileError(const std::string& text) : ZentrolaException(text) {}
};
