#pragma once
// What the status bar says about the cell under the cursor: on the code cell
// of a NEC command or an IR alias, the decoded frame; on any other cell of a
// NEC, raw IR or serial command or of a macro, who uses the row. Also the
// question asked before deleting rows that something uses.
#include <string>
#include <vector>

#include "review/ProgramView.h"

// Windows-1252; empty when there is nothing to say.
std::string CellStatusText(const ProgramView& program, int table, int row, int col);

// "" when none of the rows is used; otherwise the question naming the users,
// e.g. "La fila 2 (Televisor, N12) la usan: MACRO Cine (M2), BOTON Luz (B1).
// ¿Eliminarla de todos modos?".
std::string DeletionQuestion(const ProgramView& program, int table, const std::vector<int>& rows);
