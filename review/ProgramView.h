#pragma once
// A whole program as the review sees it: every table's record kind and rows,
// in registry order. The editor builds it from its tables, the command-line
// tool from a ProgramDocument; nothing is copied.
#include <string>
#include <vector>

#include "records/RecordKind.h"

class ProgramDocument;

struct TableView {
    const RecordKind* kind;
    const Rows* rows;
};

using ProgramView = std::vector<TableView>;

ProgramView ViewOf(const ProgramDocument& document);

// Index of the table of the kind with this letter, or -1.
int TableOfKind(const ProgramView& program, char letter);

// Kinds whose rows carry a label in column 0 and a number in column 1.
bool IsNumberedKind(char letter);

// A number cell as the controller reads it: leading zeros dropped ("007" is
// "7"). Text that is not all digits stays as it is.
std::string NormalNumber(const std::string& text);

// The label of a row with its trailing spaces removed, as a reload would give it.
std::string RowLabel(const Row& row);
