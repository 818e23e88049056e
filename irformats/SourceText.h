#pragma once
// A source file as lines: byte-order mark dropped, CR LF, CR or LF ends, and
// names converted to the program's code page.
#include <string>
#include <vector>

struct SourceLine {
    int number = 0;   // 1-based
    std::string text; // without its line end
};

std::vector<SourceLine> SplitSourceLines(const std::string& bytes);

// The bytes of a regular file; false when it cannot be read or is none.
bool ReadSourceFile(const std::string& fileName, std::string& bytes);

// Text from a source file as Windows-1252: UTF-8 when it is valid UTF-8,
// otherwise taken as Windows-1252 already.
std::string SourceTextToCp1252(const std::string& text);

// Spaces and tabs removed at both ends.
std::string TrimSpace(const std::string& text);

// Lower-case ASCII copy.
std::string AsciiLower(const std::string& text);

// Pieces between the separators, runs of separators giving no empty piece.
std::vector<std::string> SplitWords(const std::string& text, const std::string& separators = " \t");

// A whole number written in decimal or with 0x; false for anything else.
bool ParseUnsigned(const std::string& text, unsigned long long& value);

// The file name without its folders.
std::string BaseName(const std::string& path);
// The same in the program's code page, for messages.
std::string ShownFileName(const std::string& path);
