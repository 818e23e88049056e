/*
 * Lists what uses a row of kind N, C, S or M and turns that list into one status-bar line.
 * UsersOfRow asks ProgramReferences for the macro rows whose steps name the row, then for the
 * button rows that run each of those macros. For a macro row it asks only for the buttons that run
 * it. Buttons are collected without duplicates and sorted by row index. WhereUsedText checks the
 * table and row, builds a ProgramReferences over the whole program for this one call, and joins
 * the names, or gives a fixed message when nothing uses the row.
 */
#include "review/WhereUsed.h"

#include <algorithm>

namespace {

// The word, the row's label, then the letter and the row's second cell: "MACRO", label "Cine" and
// cell "2" give "MACRO Cine (M2)".
std::string UserName(const std::string& word, char letter, const Row& row)
{
    return word + " " + RowLabel(row) + " (" + letter + row[1] + ")";
}

// Appends each button row that runs the macro with this number and skips rows already present, so
// a button reached through two listed macros appears once.
void AddButtonsRunning(const ProgramReferences& references, const std::string& macroNumber,
                       std::vector<int>& buttonRows)
{
    for (int button : references.UsersOf('M', macroNumber))
        if (std::find(buttonRows.begin(), buttonRows.end(), button) == buttonRows.end())
            buttonRows.push_back(button);
}

} // namespace

std::vector<std::string> UsersOfRow(const ProgramView& program, const ProgramReferences& references, int table, int row)
{
    std::vector<std::string> names;
    if (table < 0 || table >= static_cast<int>(program.size()))
        return names;
    const char kind = program[table].kind->Letter();
    const Rows& rows = *program[table].rows;
    // Only kinds N, C, S and M have users; any other kind, or a row outside its table, yields an
    // empty list.
    if (row < 0 || row >= static_cast<int>(rows.size()) || std::string("NCSM").find(kind) == std::string::npos)
        return names;
    // Either lookup may give -1: without a macro table a command has no users, and without a
    // button table buttons are left out.
    const int macroTable = TableOfKind(program, 'M');
    const int buttonTable = TableOfKind(program, 'B');
    std::vector<int> buttonRows;
    if (kind == 'M') {
        AddButtonsRunning(references, rows[row][1], buttonRows);
    } else if (macroTable >= 0) {
        const Rows& macros = *program[macroTable].rows;
        // The command is looked up by its kind letter and its second cell; the indices returned
        // are rows of the macro table.
        for (int macro : references.UsersOf(kind, rows[row][1])) {
            names.push_back(UserName("MACRO", 'M', macros[macro]));
            AddButtonsRunning(references, macros[macro][1], buttonRows);
        }
    }
    // Macros keep the order UsersOf gives, while buttons are sorted into table order.
    std::sort(buttonRows.begin(), buttonRows.end());
    if (buttonTable >= 0)
        for (int button : buttonRows)
            names.push_back(UserName("BOTON", 'B', (*program[buttonTable].rows)[button]));
    return names;
}

std::string WhereUsedText(const ProgramView& program, int table, int row)
{
    if (table < 0 || table >= static_cast<int>(program.size()))
        return {};
    const char kind = program[table].kind->Letter();
    if (std::string("NCSM").find(kind) == std::string::npos || row < 0 ||
        row >= static_cast<int>(program[table].rows->size()))
        return {};
    // The references are rebuilt on every call, from the program as passed in.
    const auto names = UsersOfRow(program, ProgramReferences(program), table, row);
    if (names.empty())
        return kind == 'M' ? "Sin uso: ning\xFAn bot\xF3n ejecuta esta macro"
                           : "Sin uso: ninguna macro usa este comando";
    std::string text = "Usado por: ";
    // Every name after the first is preceded by ", ": names "A" and "B" give "Usado por: A, B".
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i ? ", " : "") + names[i];
    return text;
}
