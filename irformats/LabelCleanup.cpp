/*
 * Turns a Windows-1252 name into a label the label rule accepts, and keeps track of the labels
 * already given. CleanLabel maps each byte on its own. It keeps allowed characters, drops accents,
 * replaces the rest, collapses spaces, and finally cuts and right-trims to kImportedLabelLength.
 * LabelSet stores lowercased copies in folded_, so both Contains and Unique ignore case. A caller
 * cleans a name first and then passes it through Unique, which records the result.
 */
#include "irformats/LabelCleanup.h"

#include <cctype>
#include <cstring>

#include "program/LabelCharacters.h"

namespace {

// Windows-1252 letters with an accent, and the letter without it.
char WithoutAccent(unsigned char c)
{
    // The two tables are parallel. The position of a byte in kAccented picks the letter at the
    // same position in kPlain, so their lengths must stay equal.
    static const char* const kAccented =
        "\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB"
        "\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF\xD2\xD3\xD4\xD5\xD6\xF2\xF3\xF4\xF5\xF6"
        "\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC\xC7\xE7\xDD\xFD\xFF";
    static const char* const kPlain = "AAAAAAaaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcYyy";
    const char* at = std::strchr(kAccented, static_cast<char>(c));
    // strchr also matches the terminator when c is 0, so the test on c keeps NUL from indexing
    // past the table.
    return at && c ? kPlain[at - kAccented] : 0;
}

bool Allowed(unsigned char c)
{
    return IsLabelCharacter(static_cast<char>(c));
}

std::string Folded(const std::string& label)
{
    std::string folded = label;
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// Cuts first, then drops trailing spaces, so a cut that ends just after a space does not leave it.
// For example, "ABC DEF" cut to 4 gives "ABC".
std::string TrimmedTo(std::string text, std::size_t length)
{
    if (text.size() > length)
        text.resize(length);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

std::string CleanLabel(const std::string& name)
{
    std::string label;
    for (char original : name) {
        const auto c = static_cast<unsigned char>(original);
        char replacement;
        if (Allowed(c))
            replacement = original;
        else if (WithoutAccent(c))
            replacement = WithoutAccent(c);
        else if (c == '/' || c == '\\' || c == '|')
            replacement = '-';
        else if (c == '\t')
            replacement = ' ';
        else
            replacement = '_';
        // Tabs have already become spaces here, so leading spaces and runs of spaces and tabs all
        // collapse. A single trailing space is removed by TrimmedTo.
        if (replacement == ' ' && (label.empty() || label.back() == ' '))
            continue;
        label += replacement;
    }
    return TrimmedTo(label, kImportedLabelLength);
}

void LabelSet::Add(const std::string& label)
{
    folded_.insert(Folded(label));
}

bool LabelSet::Contains(const std::string& label) const
{
    return folded_.count(Folded(label)) > 0;
}

std::string LabelSet::Unique(const std::string& label)
{
    std::string unique = label;
    // Each try cuts the original label so that label plus suffix stays within the limit. For
    // example, a taken 24-character label becomes its first 22 characters plus "_2".
    for (int n = 2; Contains(unique); ++n) {
        const std::string suffix = "_" + std::to_string(n);
        unique = TrimmedTo(label, kImportedLabelLength - suffix.size()) + suffix;
    }
    Add(unique);
    return unique;
}
