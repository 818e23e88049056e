#pragma once
// "Revisar programa": a window beside the main one listing the findings of
// the review of the program as it stands. Activating a finding (double
// click or Enter) takes the main window to its cell. The window stays open
// while the user edits; "Revisar de nuevo" reviews the tables again.
#include <wx/dialog.h>

#include "review/Finding.h"

class wxListCtrl;
class wxListEvent;
class wxStaticText;

class ReviewWindow : public wxDialog {
public:
    explicit ReviewWindow(wxWindow* parent);

    // Reviews the tables and shows the findings.
    void Review();

    const Findings& Shown() const { return findings; }
    wxListCtrl* List() const { return list; }

    // Opens the one review window (or brings it up) and reviews again.
    static ReviewWindow* ShowFor(wxWindow* parent);

private:
    void OnActivated(wxListEvent& event);

    Findings findings;
    wxListCtrl* list = nullptr;
    wxStaticText* summary = nullptr;
};
