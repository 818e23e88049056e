#pragma once
// A raw IR code as the program holds it (1024 hexadecimal characters) and as
// the controller stores it (a block of 512 bytes).
#include <optional>
#include <string>
#include <vector>

constexpr std::size_t kRawIrBytes = 512;
constexpr std::size_t kRawIrHexChars = 2 * kRawIrBytes;

// The block of a code of exactly kRawIrHexChars hexadecimal digits, two per
// byte; nothing for any other text (the program's check refuses those before
// a write begins).
std::optional<std::vector<unsigned char>> RawIrBytesFromHex(const std::string& hex);

// "C", the number as given, a space, then every byte as two uppercase digits.
std::string RawIrLine(const std::string& number, const std::vector<unsigned char>& block);
