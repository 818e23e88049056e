#pragma once
// Buttons and questions whose texts are ours, in Spanish, whatever the
// desktop's language. GTK draws a button with a standard identifier (OK,
// Cancel, Close, Yes) with its own label, in the desktop's language, whenever
// the text asked for is the toolkit's translation of that label, so "Aceptar"
// showed as "OK" on an English desktop.
#include <wx/string.h>
#include <wx/window.h>

class wxButton;

// A button that acts as the standard `id` (a dialog's OK, Cancel, Close) and
// shows `label`.
wxButton* NewLabelledButton(wxWindow* parent, wxWindowID id, const wxString& label,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

// Asks a question answered "Sí" or "No" ("No" proposed); true for "Sí".
// `icon` is wxICON_QUESTION or wxICON_WARNING.
bool AskYesNo(wxWindow* parent, const wxString& text, const wxString& caption, long icon);

// Shows a text with an "Aceptar" button.
void ShowInformation(wxWindow* parent, const wxString& text, const wxString& caption);
