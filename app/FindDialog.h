#pragma once
// "Buscar": a small window that stays open beside the tables. Enter or
// "Siguiente" finds the next cell holding the text, Shift+Enter or "Anterior"
// the previous one; each hit gets the cursor and is scrolled into view while
// the typing stays in the box, which moves aside when it would cover the hit.
// Escape closes the box and gives the keyboard to the table, on the hit.
#include <wx/dialog.h>

class wxKeyEvent;
class wxStaticText;
class wxTextCtrl;

class hFindDialog : public wxDialog {
public:
    explicit hFindDialog(wxWindow* parent);

    wxTextCtrl* Text() const { return text; }
    // False (and the window says so) when no cell holds the text.
    bool Find(bool forward);
    wxString Status() const;
    // Hides the box; the table last searched gets the keyboard.
    void CloseOnHit();

private:
    void OnKey(wxKeyEvent& event);
    void MoveClearOfCursorCell();

    wxTextCtrl* text = nullptr;
    wxStaticText* status = nullptr;
};

enum { kFindNextButtonId = 1200, kFindPreviousButtonId = 1201 };
