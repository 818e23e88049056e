#pragma once
#include <string>
#include <vector>

// Splits at spaces; runs of spaces count as one separator and no empty pieces
// arise. Only the space character separates.
std::vector<std::string> SplitAtSpaces(const std::string& text);

// True when the text's first character is `first`.
inline bool StartsWith(const std::string& text, char first)
{
    return !text.empty() && text[0] == first;
}

// Removes trailing white space (space, tab, CR, LF, VT, FF).
std::string TrimEnd(const std::string& text);

// Removes white space at both ends.
std::string Trim(const std::string& text);
