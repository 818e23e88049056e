#pragma once
// One dialog for every line of a program that could not be read: the list
// stands in a read-only text box, scrollable and copyable.
#include <string>
#include <vector>

#include <wx/dialog.h>

class wxTextCtrl;

class hBadLinesDialog : public wxDialog {
public:
    // The report's lines are Windows-1252.
    hBadLinesDialog(wxWindow* parent, const std::vector<std::string>& report);
    wxString ListText() const;

private:
    wxTextCtrl* list = nullptr;
};

// Shows the report over the main window; nothing when it is empty.
void ShowBadLines(const std::vector<std::string>& report);
