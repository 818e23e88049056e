/*
 * Converts between the 32-bit code (the 8-hex form) and the four bytes as sent. Each byte of the
 * code is a sent byte with its bits reversed, and sent byte 0 is the most significant.
 * DecodeNecCode and NecCodeFromWireBytes undo each other, and the readers build codes only through
 * NecCodeFromWireBytes and NecCodeFromAddressCommand. The text functions format a decoded frame
 * for display, including the scancode in the layout the keymap reader reads.
 */
#include "irformats/NecFrame.h"

#include <cstdio>

#include "program/HexDigits.h"

namespace {

std::string HexByte(uint8_t value)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

// The all-ones code is still decoded, but failedLearn flags it so that DescribeNecFrame can say
// what it is.
const uint32_t kFailedLearnCode = 0xFFFFFFFFu;

} // namespace

// Mirrors the bits of one byte; for example, 0x01 gives 0x80 and 0x20 gives 0x04.
uint8_t ReverseBits8(uint8_t value)
{
    uint8_t reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (value & (1u << bit))
            reversed |= static_cast<uint8_t>(0x80u >> bit);
    return reversed;
}

NecFrame DecodeNecCode(uint32_t code)
{
    NecFrame frame;
    frame.code = code;
    for (int i = 0; i < 4; ++i)
        frame.wireBytes[i] = ReverseBits8(static_cast<uint8_t>(code >> (24 - 8 * i)));
    const auto& b = frame.wireBytes;
    frame.extendedAddress = (b[0] ^ b[1]) != 0xFF;
    frame.address = frame.extendedAddress ? static_cast<uint16_t>(b[0] | b[1] << 8) : b[0];
    frame.command = b[2];
    frame.commandInverted = (b[2] ^ b[3]) == 0xFF;
    frame.failedLearn = code == kFailedLearnCode;
    return frame;
}

std::optional<NecFrame> DecodeNecText(const std::string& text)
{
    // Exactly 8 hex digits are needed, with no prefix or spaces; any other character fails.
    if (text.size() != 8)
        return std::nullopt;
    uint32_t code = 0;
    for (char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        code = code << 4 | static_cast<uint32_t>(digit);
    }
    return DecodeNecCode(code);
}

uint32_t NecCodeFromWireBytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return static_cast<uint32_t>(ReverseBits8(b0)) << 24 | static_cast<uint32_t>(ReverseBits8(b1)) << 16 |
           static_cast<uint32_t>(ReverseBits8(b2)) << 8 | ReverseBits8(b3);
}

// Above 0xFF, the high byte is sent as given; otherwise the second byte is the inverse of the low
// byte. For example, 0x0004 gives 04, FB.
uint32_t NecCodeFromAddressCommand(uint16_t address, uint8_t command)
{
    const uint8_t low = static_cast<uint8_t>(address & 0xFF);
    const uint8_t high = address > 0xFF ? static_cast<uint8_t>(address >> 8) : static_cast<uint8_t>(~low);
    return NecCodeFromWireBytes(low, high, command, static_cast<uint8_t>(~command));
}

// Keeps both address bytes and the command, and replaces the fourth byte with the inverse of the
// command.
uint32_t RepairedNecCode(const NecFrame& frame)
{
    const auto& b = frame.wireBytes;
    return NecCodeFromWireBytes(b[0], b[1], b[2], static_cast<uint8_t>(~b[2]));
}

std::string NecHexText(uint32_t code)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(code));
    return text;
}

std::string NecByteView(const NecFrame& frame)
{
    std::string text;
    for (uint8_t byte : frame.wireBytes)
        text += HexByte(byte);
    return text;
}

// Mirrors the whole word, which also reverses the byte order; for example, 0x20DF10EF gives
// 0xF708FB04.
uint32_t NecBitReversedWord(uint32_t code)
{
    uint32_t reversed = 0;
    for (int bit = 0; bit < 32; ++bit)
        if (code & (1u << bit))
            reversed |= 0x80000000u >> bit;
    return reversed;
}

// Uses the same layouts the keymap reader accepts. A standard frame gives 0xAACC (0x0408 for the
// example above), an extended one 0xAAaaCC, and a frame without an inverted command the 32-bit
// form.
std::string NecScancode(const NecFrame& frame)
{
    const auto& b = frame.wireBytes;
    if (!frame.commandInverted)
        return "0x" + HexByte(b[1]) + HexByte(b[0]) + HexByte(b[3]) + HexByte(b[2]);
    if (frame.extendedAddress)
        return "0x" + HexByte(b[0]) + HexByte(b[1]) + HexByte(b[2]);
    return "0x" + HexByte(b[0]) + HexByte(b[2]);
}

std::string DescribeNecFrame(const NecFrame& frame)
{
    // A failed-learn code gets only this notice and no byte breakdown.
    if (frame.failedLearn)
        return "FFFFFFFF: valor que deja un aprendizaje fallido, no es un c\xF3"
               "digo NEC";
    const auto& b = frame.wireBytes;
    std::string text = frame.extendedAddress ? "NEC extendido: direcci\xF3n 0x" + HexByte(b[1]) + HexByte(b[0])
                                             : "NEC est\xE1ndar: direcci\xF3n 0x" + HexByte(b[0]);
    text += ", comando 0x" + HexByte(frame.command);
    text += " \xB7 bytes " + HexByte(b[0]) + " " + HexByte(b[1]) + " " + HexByte(b[2]) + " " + HexByte(b[3]);
    text += " \xB7 palabra invertida " + NecHexText(NecBitReversedWord(frame.code));
    text += " \xB7 Linux " + NecScancode(frame);
    if (!frame.commandInverted)
        text += " \xB7 aviso: el byte de comando no est\xE1 invertido (un receptor NEC est\xE1ndar lo ignora)";
    return text;
}
