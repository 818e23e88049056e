#pragma once
// The editor's tables as the window-free review sees them: each table's
// record kind and rows, in registry order, read from the grids. Valid until a
// table next changes.
#include "review/ProgramView.h"

// storeEdits: an edit in progress is stored into its cell first (not while
// the grid is moving its cursor).
ProgramView CurrentProgramView(bool storeEdits = true);

// Moves the main window to a cell of a table of the registry: the column
// scrolls to it, the cell becomes the current one and is selected, and the
// grid takes the focus.
void GoToCell(int table, int row, int col);
