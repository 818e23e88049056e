#pragma once
// "Buscar": a small window that stays open beside the tables. Enter or
// "Siguiente" finds the next cell holding the text, "Anterior" the previous
// one; each hit gets the cursor and is scrolled into view.
#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

class hFindDialog : public wxDialog {
public:
    explicit hFindDialog(wxWindow* parent);

    wxTextCtrl* Text() const { return text; }
    // False (and the window says so) when no cell holds the text.
    bool Find(bool forward);
    wxString Status() const;

private:
    wxTextCtrl* text = nullptr;
    wxStaticText* status = nullptr;
};

enum { kFindNextButtonId = 1200, kFindPreviousButtonId = 1201 };
