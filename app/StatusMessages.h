#pragma once
// The message line of the main window's status bar and the session's
// history of messages ("Mensajes"): a line may be cut at the window's edge,
// the history keeps every message whole, newest first. A message that stops
// being true is cleared from the line, never from the history.
#include <string>
#include <vector>

class wxWindow;

// Shows the text (Windows-1252) on the message line and keeps it.
void ShowStatusMessage(const std::string& text);
// Empties the message line.
void ClearStatusMessage();
// Keeps a message shown elsewhere (a dialog) in the history.
void RememberMessage(const std::string& text);

// The session's messages, newest first.
std::vector<std::string> SessionMessages();

// "Mensajes": the session's messages in a list; Enter or Escape closes it.
void ShowSessionMessages(wxWindow* parent);
