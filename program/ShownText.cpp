#include "program/ShownText.h"

#include <cstdio>

namespace {

bool ShownAsCode(unsigned char byte)
{
    if (byte == '\n' || byte == '\t')
        return false;
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

} // namespace

std::string WithControlsShown(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!ShownAsCode(byte)) {
            shown += c;
            continue;
        }
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(byte));
        shown += code;
    }
    return shown;
}
