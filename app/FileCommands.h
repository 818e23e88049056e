#pragma once
// The file workers behind the file commands of the main window.
#include <wx/string.h>

#include "program/FileTexts.h"

class MyFrame;

// Reads the file named by the frame's current file name into the tables:
// every table is cleared and loaded, and no table is left modified. When the
// file cannot be read the tables stay as they were, the current file name is
// emptied and the result is false; telling the user is the caller's.
bool OpenProgramFile(MyFrame& frame);

// Reads the named file and merges it into the tables (only the command tables
// take rows from it); then every table counts as modified. When the file
// cannot be read, "Error leyendo el archivo" is shown and nothing changes.
bool MergeProgramFile(const wxString& fileName);

// Save ("Guardar") and Save As: checks every table, finds the file name
// (asking for one when told to or when there is none) and writes the whole
// program with labels. False, with the user told why, when nothing was
// written (a check failed, the user cancelled, the write failed).
bool SaveOpenProgram(MyFrame& frame, bool alwaysAsk);
