#pragma once
// Which macros and buttons use a row: for a NEC, raw IR or serial command the
// macros with a step naming it and the buttons that run those macros; for a
// macro the buttons that run it.
#include <string>
#include <vector>

#include "review/ProgramReferences.h"
#include "review/ProgramView.h"

// The users, macros first, each once, as "MACRO Cine (M2)", "BOTON Luz (B1)".
// Empty for a row nothing uses and for rows of other tables.
std::vector<std::string> UsersOfRow(const ProgramView& program, const ProgramReferences& references, int table,
                                    int row);

// For the status bar: "Usado por: MACRO Cine (M2), BOTON Luz (B1)", or
// "Sin uso: ..." for a command or macro nothing uses; empty for other tables.
std::string WhereUsedText(const ProgramView& program, int table, int row);
