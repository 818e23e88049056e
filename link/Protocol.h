#pragma once
// What the controller's wire protocol fixes, for the link, the simulated
// controller and the benchmarks alike: the device's name among the ports,
// its identification, the line settings, the acknowledgement group of a
// block sent to it and the header of a counted block.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The USB product name of the controller's serial port contains this.
inline constexpr char kControllerDeviceName[] = "Mirvak VCP";
// The controller's answer to "*".
inline constexpr char kExpectedIdentification[] = "QMT471 2012.02.07";

// 9600 baud, 8 data bits, even parity (SerialPort's parity code 2), 1 stop bit.
constexpr std::uint32_t kBaudRate = 9600;
constexpr std::uint8_t kDataBits = 8;
constexpr std::uint8_t kEvenParity = 2;
// Start bit, 8 data bits, parity bit, stop bit.
constexpr int kBitsPerByte = 11;
// How long one byte takes on the line.
constexpr auto kByteTime = std::chrono::nanoseconds(1000000000LL * kBitsPerByte / kBaudRate);
constexpr double kByteSeconds = static_cast<double>(kBitsPerByte) / kBaudRate;

// A block sent to the controller goes in groups of this many bytes, each
// followed by one acknowledgement per byte before the next group.
constexpr std::size_t kAckGroup = 32;

// The count of a block header: a word, white space, a decimal count
// ("BLOCK 512"); nothing when the line holds no count.
std::optional<long long> BlockHeaderCount(const std::string& line);
