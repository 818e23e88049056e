#pragma once
// What window code below the application (the tables) needs from the
// application shell, without knowing it: a way to show a message, the
// window its dialogs stand over, and a way to run controller work off the
// window's thread. The shell installs them when it is linked in
// (app/MessageDialog.cpp, app/BackgroundWork.cpp); without it a message goes
// to standard error, so that none is lost, dialogs have no parent and
// controller work runs where it is called.
#include <functional>
#include <string>

class wxWindow;

using MessageDisplay = void (*)(const std::string& text);
using DialogParentSource = wxWindow* (*)();

using WorkRunner = void (*)(const std::function<void()>& work);

void SetMessageDisplay(MessageDisplay display);
void SetDialogParentSource(DialogParentSource source);
void SetWorkRunner(WorkRunner runner);

// Shows the text (Windows-1252) and returns when the user has seen it.
void DisplayMessage(const std::string& text);

// The main window, or null while there is none.
wxWindow* DialogParent();

// Runs controller work (calls of the controller operations, nothing that
// touches a window) with the shell's progress window and "Cancelar", and
// returns when it has ended.
void RunWork(const std::function<void()>& work);
