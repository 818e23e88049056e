#pragma once
// What keeps a program from going to the controller, checked before the
// first byte leaves, whichever command writes it: the first bad cell, as
// Save finds it, and every raw code that cannot be sent. Empty: it may go.
#include <string>

#include "program/ProgramLines.h"
#include "records/ProgramDocument.h"

// The bad cell as two messages: its own text, then "CAPTION, fila N,
// columna HEADER".
Messages CellFaultMessages(const ProgramDocument& document, const DocumentFault& fault);

// The raw codes of the document that cannot be sent, one message each.
Messages BadRawCodeMessages(const ProgramDocument& document);

Messages UnsendableProgram(const ProgramDocument& document);

// The same for the lines a write would send (label lines left out): they
// are read into tables as a file would be, and lines the tables cannot read
// are refused too.
Messages UnsendableLines(const ProgramLines& lines);
