#pragma once
// The editor of a choice cell: a list of the column's choices. Escape leaves
// the cell exactly as it was, also when its text is not one of the choices
// (a loaded file may hold any text): the toolkit's own editor would write the
// first choice into it.
#include <wx/grid.h>

class ChoiceCellEditor : public wxGridCellChoiceEditor {
public:
    ChoiceCellEditor(int count, const wxString choices[]) : wxGridCellChoiceEditor(count, choices, false) {}

    // The toolkit's BeginEdit calls Reset itself: only a Reset after it is
    // the user's Escape.
    void BeginEdit(int row, int col, wxGrid* grid) override
    {
        wxGridCellChoiceEditor::BeginEdit(row, col, grid);
        cancelled = false;
    }
    void Reset() override
    {
        cancelled = true;
        wxGridCellChoiceEditor::Reset();
    }
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval, wxString* newval) override
    {
        if (cancelled)
            return false;
        return wxGridCellChoiceEditor::EndEdit(row, col, grid, oldval, newval);
    }
    wxGridCellEditor* Clone() const override;

private:
    bool cancelled = false;
};
