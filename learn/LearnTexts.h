#pragma once
// What learning tells the user (Windows-1252): the notice while the
// controller waits for the remote, what came back, and the size of a raw code.
#include <optional>
#include <string>

#include "records/RecordKind.h"

// "N2": the kind letter and the row's number.
std::string LearnItem(const RecordKind& kind, const Row& row);

// "Apunte el control remoto al controlador y pulse la tecla de «TV volumen» (N2)".
std::string LearnNoticeText(const RecordKind& kind, const Row& row);

// What came back, for the status bar:
//   "N2 aprendido: 20DF40BF (dirección 0x04, comando 0x02)"
//   "C3 aprendido: 512 bytes"
// followed by ", igual a N1 TV encender" when `same` (another row of the
// table, the same code) is given; "FFFFFFFF" is told as a failed learn.
std::string LearntStatusText(const RecordKind& kind, const Row& row, const Row* same);

// "N2: el aprendizaje falló" (the controller failed), or "N2: el controlador
// no aprendió ningún código" (it answered without a code).
std::string LearnFailedStatusText(const RecordKind& kind, const Row& row, bool controllerFailed);

// The first other row of `rows` that holds the same code as row `index`, or
// nothing (rows without a code never match).
std::optional<std::size_t> RowWithSameCode(const RecordKind& kind, const Rows& rows, std::size_t index);
