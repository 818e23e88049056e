#pragma once
// The main window's "Editar" and "Ir a" menus and their commands: undo and
// redo, copying and pasting rows, find, and the jump to each table.
class wxFrame;
class wxMenu;

wxMenu* BuildEditMenu();
// One item per table, in registry order, with Ctrl+1 .. Ctrl+8.
wxMenu* BuildGoToMenu();
// Binds the commands of both menus to their handlers on the frame, and the
// file commands' former Alt shortcuts (all but Alt+A, which opens "Archivo").
void BindEditCommands(wxFrame& frame);

enum EditCommandId {
    kCopyRowsCommand = 2001,
    kPasteRowsCommand = 2002,
    kFindNextCommand = 2003,
    kFindPreviousCommand = 2004,
    kGoToFirstTableCommand = 2100, // one per table, in registry order
};
