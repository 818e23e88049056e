#pragma once
// The review told in few words: the counts of its findings, and the lines
// shown before a program is written into the controller (the editor's
// question and zentrola-cli write show the same).
#include <cstddef>
#include <string>
#include <vector>

#include "review/Finding.h"
#include "review/ProgramView.h"

// Lines the warning before a write shows at most; the rest are counted.
inline constexpr std::size_t kWriteWarningFindings = 8;

// "2 errores, 1 aviso, 3 notas" (counts of zero left out), or "No hay nada que observar." (Windows-1252).
std::string FindingsSummary(const Findings& findings);

// The errors and warnings of the review as lines (Windows-1252): a heading
// with their counts, the first kWriteWarningFindings, each on one line
// ("ERROR LISTA DE MACROS, fila 3, columna Comandos: ..."), and how many
// more there are; empty when there are none.
std::vector<std::string> WriteWarningLines(const ProgramView& program, const Findings& findings);
