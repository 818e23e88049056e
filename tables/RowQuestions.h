#pragma once
// Questions the row commands ask before they lose anything.
#include <cstddef>

class wxWindow;

// "¿Eliminar las N filas seleccionadas?" with "Eliminar" / "Cancelar";
// true for Eliminar.
bool ConfirmDeleteRows(wxWindow* parent, std::size_t count);

// "Eliminar" with no row chosen.
inline constexpr const char* kNothingToDeleteMessage =
    "Elija primero las filas que desea eliminar: haga clic en una celda de la fila, o en el n\xFAmero de la fila "
    "(con May\xFAs o Ctrl para elegir varias).";
