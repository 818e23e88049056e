#pragma once
// The main window's "Editar" menu and its commands: undo and redo.
class wxFrame;
class wxMenu;

wxMenu* BuildEditMenu();
// Binds the commands of the menu to their handlers on the frame.
void BindEditCommands(wxFrame& frame);
