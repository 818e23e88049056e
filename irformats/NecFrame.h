#pragma once
// The 32-bit NEC code as the controller stores it ("20DF10EF"): the bits of a
// frame in arrival order, the first bit most significant. On the wire the
// frame is four bytes, each sent least significant bit first: address,
// inverted address (or the high address byte of an extended address),
// command, inverted command.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct NecFrame {
    uint32_t code = 0;                  // the stored 8-hex value
    std::array<uint8_t, 4> wireBytes{}; // in sending order
    bool extendedAddress = false;       // second byte is not the inverse of the first
    uint16_t address = 0;               // 8 bits, or 16 bits when extended
    uint8_t command = 0;
    bool commandInverted = true; // fourth byte is the inverse of the third
    bool failedLearn = false;    // FFFFFFFF, what a learn without a signal leaves

    // A frame a standard receiver accepts: inverted command byte and not the
    // value of a failed learn. An extended address is fine.
    bool IsStandardFrame() const { return commandInverted && !failedLearn; }
};

// Reverses the bit order of one byte.
uint8_t ReverseBits8(uint8_t value);

// Decodes a stored code.
NecFrame DecodeNecCode(uint32_t code);

// Decodes the text of a code cell: exactly 8 hexadecimal digits, either case,
// no prefix or spaces. Anything else gives no frame.
std::optional<NecFrame> DecodeNecText(const std::string& text);

// The stored code of the four wire bytes, and of an address and command
// (address above 0xFF gives an extended address; the command is inverted).
uint32_t NecCodeFromWireBytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
uint32_t NecCodeFromAddressCommand(uint16_t address, uint8_t command);

// The same frame with its command byte inverted into the fourth byte, the way
// a standard NEC sender would write it: the repair of a converted code.
uint32_t RepairedNecCode(const NecFrame& frame);

// Other spellings of the same code users find and paste.
std::string NecHexText(uint32_t code);          // "20DF10EF", the stored form
std::string NecByteView(const NecFrame& frame); // "04FB08F7", wire bytes in order
uint32_t NecBitReversedWord(uint32_t code);     // F708FB04, the whole word reversed
// Linux keymap scancode: nec 0x0408 (standard), necx 0x04FE08 (extended
// address), nec32 0xFB04F708 (command byte not inverted).
std::string NecScancode(const NecFrame& frame);

// One line for the status bar, Spanish, e.g.
// "NEC estándar: dirección 0x04, comando 0x08 · bytes 04 FB 08 F7 · palabra
// invertida F708FB04 · Linux 0x0408", with a warning when the command byte is
// not inverted. Windows-1252 text, like every other message of the program.
std::string DescribeNecFrame(const NecFrame& frame);
