#pragma once
// The row commands of a record table: insert above, duplicate, move up and
// down, delete the chosen rows, copy rows as program text and paste them.
// Each change is one undo step, and the cursor ends on the first cell of the
// row made or moved.
#include <string>
#include <vector>

class RecordLista;

// Above the cursor's row (at the end of an empty table).
void InsertRowAbove(RecordLista& table);
// The cursor's row again, right below it.
void DuplicateRow(RecordLista& table);
// The cursor's row one place up (-1) or down (+1); nothing at the ends.
void MoveRow(RecordLista& table, int delta);
// Deletes these rows (any order); false when there were none.
bool DeleteRows(RecordLista& table, std::vector<int> rows);

// The rows chosen for copying or deleting: the whole rows selected, or else
// the cursor's row (when `orCursorRow`).
std::vector<int> ChosenRows(const RecordLista& table, bool orCursorRow);

// The rows as the program file writes them: record and label lines, each
// ended by a line feed (Windows-1252).
std::string RowsAsProgramText(const RecordLista& table, const std::vector<int>& rows);
// The lines of the table's kind in the text become rows below the cursor's
// row (at the end when there is none). False when the text holds none.
bool PasteProgramText(RecordLista& table, const std::string& text);

// Ctrl+C and Ctrl+V: the chosen rows (or the cursor's row) as program text on
// the clipboard, and the clipboard's rows of this table's kind pasted below
// the cursor (a message when it holds none).
void CopyRowsToClipboard(const RecordLista& table);
void PasteRowsFromClipboard(RecordLista& table);
