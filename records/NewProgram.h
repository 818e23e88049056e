#pragma once
// The one way a whole program replaces the one open, wherever it comes from:
// opening a file (the editor's "Abrir", zentrola-cli's file commands) or
// reading it from the controller ("Recuperar desde el controlador",
// zentrola-cli read). Every table starts from its kind's initial rows and
// the kinds read the lines; the front ends then show the result.
#include <cstddef>
#include <string>
#include <vector>

#include "program/ProgramLines.h"
#include "records/ProgramDocument.h"
#include "records/UnreadLines.h"

struct NewProgram {
    ProgramLines lines;                   // as loaded, label lines included
    std::vector<std::size_t> fileLines;   // each line's 1-based number in its file; empty when not from a file
    bool convertedFromUtf8 = false;       // the file was written in UTF-8 and converted
    std::vector<std::string> unencodable; // UTF-8: characters of the file Windows-1252 cannot hold, with their places
    std::size_t carriedLabelRows = 0;     // rows read from the controller that kept a label of the open program
    ProgramDocument document;
    Messages messages;              // the kinds' messages about lines they could not read, in registry order
    std::vector<UnreadLine> unread; // the lines no kind reads (UnreadLines.h)

    // The messages as one report: bad and unread lines numbered as in the
    // file, in file order.
    std::vector<std::string> BadLinesReport() const;
    // The unread lines, numbered as in the file, in file order.
    std::vector<std::string> UnreadReport() const;
    // Whether any line of the file was left out of the tables.
    bool LostLines() const { return !messages.empty() || !unread.empty() || !unencodable.empty(); }
};

// A program file; false, and `program` untouched, when it cannot be read.
bool ProgramFromFile(const std::string& fileName, NewProgram& program);

// Lines read from the controller, which keeps no labels: rows that match a
// row of the program open (`open`, label lines included; empty when there is
// none) keep its labels, the others get their table's default label.
NewProgram ProgramFromController(const ProgramLines& read, const ProgramLines& open);
