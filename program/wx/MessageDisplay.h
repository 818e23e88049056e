#pragma once
// How window code below the application (the tables) shows a message to the
// user without knowing the application: the application's message dialog
// installs itself here (app/MessageDialog.cpp). Without it a message goes to
// standard error, so that none is lost.
#include <string>

using MessageDisplay = void (*)(const std::string& text);

void SetMessageDisplay(MessageDisplay display);

// Shows the text (Windows-1252) and returns when the user has seen it.
void DisplayMessage(const std::string& text);
