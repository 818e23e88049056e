#pragma once
// "Biblioteca de códigos..." in the Archivo menu and on the toolbar.
class MyFrame;

void InstallLibraryCommand(MyFrame& frame);

// Opens the window over the frame (loading the library on first use).
void ShowCodeLibrary(MyFrame& frame);
