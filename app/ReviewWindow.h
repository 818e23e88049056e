#pragma once
// "Revisar programa": a pane at the foot of the main window, below the
// tables and never over them, listing the findings of the review of the
// program as it stands, each message whole. Activating a finding (double
// click or Enter) takes the main window to its cell. The pane stays open
// while the user edits; "Revisar de nuevo" reviews the tables again,
// "Cerrar" or Escape hides it.
#include <wx/panel.h>

#include "review/Finding.h"

class MyFrame;
class wxListCtrl;
class wxListEvent;
class wxStaticText;

class ReviewWindow : public wxPanel {
public:
    explicit ReviewWindow(wxWindow* parent);

    // Reviews the tables and shows the findings.
    void Review();

    const Findings& Shown() const { return findings; }
    wxListCtrl* List() const { return list; }

    // Opens the main window's one review pane (or shows it again) and
    // reviews again.
    static ReviewWindow* ShowFor(MyFrame* frame);

private:
    void OnActivated(wxListEvent& event);
    void Close();

    Findings findings;
    wxListCtrl* list = nullptr;
    wxStaticText* summary = nullptr;
};
