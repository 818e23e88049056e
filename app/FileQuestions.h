#pragma once
// The file names and questions of Save and Save As.
#include <wx/string.h>

class wxWindow;

// The name with ".zolp" added when it has no extension.
wxString WithProgramExtension(const wxString& path);

// "El archivo X ya existe. ¿Desea reemplazarlo?" with "Reemplazar" /
// "Cancelar"; true for Reemplazar.
bool ConfirmReplaceFile(wxWindow* parent, const wxString& path);
