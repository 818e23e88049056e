#pragma once
// The controller stores no labels. When a program is read back from it, the
// rows that match a row of the program open in the editor (same kind, same
// number) can keep that program's labels.
#include <cstddef>

#include "program/ProgramLines.h"

struct CarriedLabels {
    ProgramLines labelLines; // the open program's label lines that apply
    std::size_t rows = 0;    // read records that get a label from them
};

// `open` is the program as the editor holds it, label lines included;
// `read` the lines read from the controller (no label lines).
CarriedLabels CarryLabels(const ProgramLines& open, const ProgramLines& read);
