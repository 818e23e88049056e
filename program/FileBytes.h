#pragma once
// Reads a whole regular file into memory. File names are in the platform's
// spelling for the program: bytes on Linux, UTF-8 on Windows.
#include <string>

// Appends the file's bytes; false when it cannot be opened or read.
bool ReadFileBytes(const std::string& fileName, std::string& bytes);
