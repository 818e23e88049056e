#include "link/RawIrCode.h"

#include "program/HexDigits.h"

std::optional<std::vector<unsigned char>> RawIrBytesFromHex(const std::string& hex)
{
    if (hex.size() != kRawIrHexChars)
        return std::nullopt;
    std::vector<unsigned char> bytes;
    bytes.reserve(kRawIrBytes);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigitValue(hex[i]);
        const int low = HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return bytes;
}

std::string RawIrLine(const std::string& number, const std::vector<unsigned char>& block)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string line = "C" + number + " ";
    line.reserve(line.size() + 2 * block.size());
    for (unsigned char byte : block) {
        line += digits[byte >> 4];
        line += digits[byte & 0x0F];
    }
    return line;
}
