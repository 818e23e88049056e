#pragma once
// What window code below the application (the tables) needs from the
// application shell, without knowing it: a way to show a message and the
// window its dialogs stand over. The shell installs both when it is linked
// in (app/MessageDialog.cpp); without it a message goes to standard error,
// so that none is lost, and dialogs have no parent.
#include <string>

class wxWindow;

using MessageDisplay = void (*)(const std::string& text);
using DialogParentSource = wxWindow* (*)();

void SetMessageDisplay(MessageDisplay display);
void SetDialogParentSource(DialogParentSource source);

// Shows the text (Windows-1252) and returns when the user has seen it.
void DisplayMessage(const std::string& text);

// The main window, or null while there is none.
wxWindow* DialogParent();
