#pragma once
// The main window's title: the program's file name, a mark while it has
// unsaved changes, and the application's name.
#include <string>

// "casa.zolp * - Zentrola", "Sin título - Zentrola" (Windows-1252); the
// name is the file's name without its folder.
std::string WindowTitle(const std::string& fileName, bool modified);
