#include "tables/ChoiceCellEditor.h"

wxGridCellEditor* ChoiceCellEditor::Clone() const
{
    // The choices are the only state worth copying; a clone starts afresh.
    wxArrayString choices;
    for (const wxString& choice : m_choices)
        choices.push_back(choice);
    return new ChoiceCellEditor(static_cast<int>(choices.size()), choices.empty() ? nullptr : &choices[0]);
}
