#pragma once
// Writing a program's NEC codes (NEC commands, then IR aliases) as a Flipper
// Zero .ir file. A code whose address and command bytes are both followed by
// their inverse is written as protocol NEC (address and command bytes),
// every other one as NECext (the four bytes as they stand), which holds any
// 32-bit code: reading the file back gives the same codes.
#include <cstdint>
#include <string>
#include <vector>

#include "records/RecordKind.h"

class ProgramDocument;

struct ExportedCode {
    std::string name; // Windows-1252
    uint32_t code = 0;
};

// The codes of the NEC command and IR alias rows; rows whose code cell is not
// 8 hexadecimal digits, or holds FFFFFFFF, are left out with a message.
std::vector<ExportedCode> CodesToExport(const ProgramDocument& document, Messages& skipped);

// The whole file, "\n" line ends. Names become printable ASCII (accents
// dropped, other characters "_"); an empty name becomes the row's kind and number.
std::string FlipperIrText(const std::vector<ExportedCode>& codes);
