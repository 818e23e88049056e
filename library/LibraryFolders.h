#pragma once
// Where the library lives on this system (posix/ and windows/ each say it
// their way). Folders are file names as the file functions take them.

// The user's data folder for the program: $XDG_DATA_HOME/zentrola, else
// ~/.local/share/zentrola; %APPDATA%\Zentrola on Windows. "" when the system
// names none.
#include <string>

std::string UserDataFolder();

// The folder holding the running program.
std::string ExecutableFolder();
