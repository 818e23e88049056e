#pragma once
// The differences between a program (the one open, or a file) and the one
// the controller holds, table by table and row by row: zentrola-cli diff and
// the editor's "Comparar con el controlador" show the same. The program is
// taken as the controller would hold it after a write (link/ReadBack.h), so
// that only real differences remain; labels are never compared, since the
// controller keeps none.
#include <string>
#include <vector>

#include "program/ProgramLines.h"

struct RowDifference {
    std::string item;       // what names the row: "N12", "R SSID"
    std::string program;    // its line in the program; empty when it has none
    std::string controller; // its line in the controller; empty when it has none
};

struct TableDifferences {
    std::string title; // the table's caption
    std::vector<RowDifference> rows;
};

// `program` without label lines; `controller` as a read returns it. Tables
// in registry order, only those that differ; rows in the program's order,
// then those only the controller holds.
std::vector<TableDifferences> ProgramDifferences(const ProgramLines& program, const ProgramLines& controller);

// The differences as lines of text (Windows-1252): each table's caption,
// then one indented line per row. `programName` names the program's side:
// "el archivo", "el programa abierto".
std::vector<std::string> DifferencesText(const std::vector<TableDifferences>& tables, const std::string& programName);
