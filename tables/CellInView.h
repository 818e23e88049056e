#pragma once
// Bringing one cell before the user's eyes: the grid gets the focus and its
// cursor, and the window that stacks the tables scrolls until the cell shows.
class Lista;
class wxGrid;

void ShowCell(wxGrid& grid, int row, int col);

// The cursor on the cell and the cell in view, leaving the keyboard focus
// where it is (with the find box, which keeps the typing).
void PutCursorOnCell(wxGrid& grid, int row, int col);

// Scrolls the stacking window (the nearest scrolled ancestor of the grid) so
// the cell is in view; nothing when it already is.
void ScrollCellIntoView(wxGrid& grid, int row, int col);

// The table's caption at the top of the view and its grid focused, the
// cursor on its first cell when it had none.
void ShowTable(Lista& table);
