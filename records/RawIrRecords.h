#pragma once
// Raw IR commands, the "C" records: number and a raw code of 512 bytes written
// as 1024 hexadecimal characters. The grid shows label and number; the raw
// code travels in the row's one hidden field. The "Aprender" column makes the
// controller learn the code of a command.
#include <string>

#include "records/RecordKind.h"

const RecordKind& RawIrRecords();

// Columns of a raw IR row, and the hidden field after them. The code column
// only shows whether the row holds a code, and its size.
constexpr int kRawIrLearnColumn = 2;
constexpr int kRawIrSizeColumn = 3;
constexpr int kRawIrCodeField = 4;

// "vacío" for a code that holds nothing (empty, or a first byte 0xFF as the
// controller keeps for a number without code), else its size: "512 bytes".
std::string RawCodeSizeText(const std::string& code);

// Gives the row the code, and the code column its size.
void SetRawCode(Row& row, const std::string& code);

// The code of a command that has none: 1024 times "F" (512 bytes of 0xFF).
const std::string& EmptyRawCode();

// What the controller is sent to learn the raw code of a command: "C" + number.
std::string RawIrLearnCommand(const std::string& number);

// The row's code after a failed learn: an empty code becomes the empty raw
// code, any other stays.
std::string RawIrLearnFailureCode(const std::string& current);

// After a successful learn: the controller's line for the command, "C" +
// number + " " + code, or "" when it holds none. The second of exactly two
// pieces after the letter becomes the row's code; anything else adds
// "Error de sintaxis: " + the text to the messages and keeps the code.
void ApplyRawIrLearnText(const std::string& text, Row& row, Messages& messages);
