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

// "no válido" for a code that breaks the rule below; "vacío" for a code that
// holds nothing (a first byte 0xFF, as the controller keeps for a number
// without code); else its size: "512 bytes".
std::string RawCodeSizeText(const std::string& code);

// Gives the row the code, and the code column its size.
void SetRawCode(Row& row, const std::string& code);

// The code of a command that has none: 1024 times "F" (512 bytes of 0xFF).
const std::string& EmptyRawCode();

// The one rule for a code the controller can take: exactly 1024 hexadecimal
// digits (the empty code too). A row whose code breaks it is loaded and saved
// as it is, shown as "no válido" in its table and said so, but never sent.
bool IsSendableRawCode(const std::string& code);

// Every row whose code breaks the rule, one message each: the table, the
// row, what is wrong and that the code must be learnt again or the row
// deleted before the program can go to the controller.
Messages BadRawCodeMessages(const Rows& rows);
// Said after them when Save wrote the file with those rows as they are.
extern const char* const kSavedWithBadRawCodes;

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
