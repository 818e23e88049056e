#pragma once
// One thing the review has to say about a program: how serious it is, the
// cell it concerns and a sentence for the user (Windows-1252) that says what
// is wrong and what to do.
#include <string>
#include <vector>

#include "review/ProgramView.h"

enum class Severity { Error, Warning, Note };

struct Finding {
    Severity severity = Severity::Note;
    int table = 0; // index in the reviewed program (registry order)
    int row = 0;   // 0-based
    int column = 0;
    std::string message;

    bool operator==(const Finding& other) const
    {
        return severity == other.severity && table == other.table && row == other.row && column == other.column &&
               message == other.message;
    }
};

using Findings = std::vector<Finding>;

// "ERROR", "AVISO", "NOTA".
std::string SeverityWord(Severity severity);

// Where the finding is, for a person: "LISTA DE MACROS, fila 3, columna Comandos".
std::string FindingPlace(const ProgramView& program, const Finding& finding);

// One line: severity, tab, place, tab, message (line breaks of the message
// become spaces).
std::string FindingLine(const ProgramView& program, const Finding& finding);

// Whether any finding is an error or a warning.
bool HasErrorOrWarning(const Findings& findings);
