#include "program/Utf8Program.h"

#include "program/Cp1252.h"

namespace {

bool Continuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return byte >= low && byte <= high;
}

// Well-formed UTF-8 as the standard defines it: no overlong forms, no
// surrogates, nothing beyond U+10FFFF. `multiByte` tells whether any
// character took more than one byte.
bool WellFormedUtf8(std::string_view text, bool& multiByte)
{
    multiByte = false;
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < text.size()) {
        const unsigned char lead = at(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        multiByte = true;
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead == 0xE0) {
            length = 3;
            low = 0xA0;
        } else if (lead >= 0xE1 && lead <= 0xEC)
            length = 3;
        else if (lead == 0xED) {
            length = 3;
            high = 0x9F;
        } else if (lead >= 0xEE && lead <= 0xEF)
            length = 3;
        else if (lead == 0xF0) {
            length = 4;
            low = 0x90;
        } else if (lead >= 0xF1 && lead <= 0xF3)
            length = 4;
        else if (lead == 0xF4) {
            length = 4;
            high = 0x8F;
        } else
            return false;
        if (i + length > text.size() || !Continuation(at(i + 1), low, high))
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (!Continuation(at(i + k)))
                return false;
        i += length;
    }
    return true;
}

// The bytes of the well-formed sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

std::optional<std::string> Utf8AsProgramText(std::string_view bytes, std::vector<std::string>* unencodable)
{
    const bool byteOrderMark = bytes.substr(0, 3) == "\xEF\xBB\xBF";
    if (byteOrderMark)
        bytes.remove_prefix(3);
    bool multiByte = false;
    if (!WellFormedUtf8(bytes, multiByte) || !(multiByte || byteOrderMark))
        return std::nullopt;
    std::string text;
    text.reserve(bytes.size());
    std::size_t line = 1;
    std::size_t column = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t start = i;
        i += SequenceLength(static_cast<unsigned char>(bytes[i]));
        const std::string_view character = bytes.substr(start, i - start);
        bool lossy = false;
        if (character.size() == 1)
            text += character[0];
        else
            text += Utf8ToCp1252(character, &lossy);
        ++column;
        if (character == "\n" && start > 0 && bytes[start - 1] == '\r')
            column = 0; // CR LF ends one line
        else if (character == "\r" || character == "\n") {
            ++line;
            column = 0;
        } else if (lossy && unencodable)
            unencodable->push_back("l\u00ednea " + std::to_string(line) + ", columna " + std::to_string(column) +
                                   ": '" + std::string(character) + "' no existe en Windows-1252");
    }
    return text;
}
