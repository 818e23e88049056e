#pragma once
// "Comparar con el controlador": the differences between the open program
// and the one the controller holds, table by table and row by row, in a
// window of their own; the open program is not touched.
#include <string>
#include <vector>

#include <wx/dialog.h>

class wxTextCtrl;

class DifferencesWindow : public wxDialog {
public:
    // `lines` as DifferencesText gives them (Windows-1252).
    DifferencesWindow(wxWindow* parent, const std::vector<std::string>& lines);

    wxTextCtrl* Text() const { return text; }

private:
    wxTextCtrl* text = nullptr;
};

// Reads the controller's program (with the progress window and Cancelar of
// all controller work) and shows how it differs from the open one: the
// differences window, or a message when there are none. Nothing when the
// read fails or is cancelled (it told why).
void CompareWithController(wxWindow* parent);
