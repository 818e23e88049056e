#pragma once
// Questions the row commands ask before they lose anything.
#include <cstddef>

class wxWindow;

// "¿Eliminar las N filas seleccionadas?" with "Eliminar" / "Cancelar";
// true for Eliminar.
bool ConfirmDeleteRows(wxWindow* parent, std::size_t count);
