#pragma once
// Checking a program file's text as Open and Save would, without holding the
// whole program as rows: the messages loading gives (in the editor's order)
// and the first bad cell, the same as loading a ProgramDocument from the text
// and validating it. One kind at a time and, for the numbered kinds, a few
// thousand records at a time with their label lines, so that memory stays
// near the size of the text however large the program is.
#include <cstddef>
#include <optional>
#include <string>

#include "records/ProgramDocument.h"

struct ProgramCheck {
    Messages messages;                  // loading, in the editor's order
    Messages unread;                    // the lines no kind reads, numbered, in file order
    Messages sharedNumbers;             // rows sharing a number (RowNumbers.h), as Save warns
    std::optional<DocumentFault> fault; // Save's first bad cell
};

ProgramCheck CheckProgramText(const std::string& text, std::size_t recordsAtATime = 4096);
