/*
 * Folds Windows-1252 text byte by byte to lower-case, unaccented letters, then cuts it into words
 * made of runs of ASCII letters and digits. Any other byte, including one that still lies above
 * 0x7F after folding, ends a word.
 */
#include "library/SearchText.h"

namespace {

// The unaccented lower-case letter of each Windows-1252 byte from 0xC0 on.
const char kFoldedHigh[] =
    "aaaaaaaceeeeiiiidnooooo"
    "xouuuuyts" // C0-DF
    "aaaaaaaceeeeiiiidnooooo"
    "/ouuuuyty"; // E0-FF

char Fold(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    // Each byte from 0xC0 to 0xFF indexes its own entry in the table.
    if (c >= 0xC0)
        return kFoldedHigh[c - 0xC0];
    // From 0x80 to 0xBF only these five bytes fold to letters. All others stay as they are and so
    // separate words.
    switch (c) {
    case 0x8A:
    case 0x9A:
        return 's'; // S and s with caron
    case 0x8E:
    case 0x9E:
        return 'z';
    case 0x9F:
        return 'y';
    default:
        return static_cast<char>(c);
    }
}

bool IsWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

std::string FoldForSearch(const std::string& text)
{
    std::string folded = text;
    for (char& c : folded)
        c = Fold(static_cast<unsigned char>(c));
    return folded;
}

std::vector<std::string> SearchWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : FoldForSearch(text)) {
        if (IsWordCharacter(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // The last word has no separator after it, so it is added here.
    if (!word.empty())
        words.push_back(word);
    return words;
}
