#pragma once
// The code cell of an alias whose learn failed holds "FFFFFFFF", which looks
// like a real code: it is drawn in its own colour, and its tooltip says what
// it is.
#include <wx/grid.h>

class FailedLearnRenderer : public wxGridCellStringRenderer {
public:
    // The text colour of such a cell.
    static const wxColour& Colour();
    // Whether the cell text is what a failed learn leaves.
    static bool IsFailedLearn(const wxString& text);
    // "FFFFFFFF: el aprendizaje falló ...", or "" for any other text.
    static wxString ToolTip(const wxString& text);

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new FailedLearnRenderer; }
};

// Draws the column of `grid` with the renderer and keeps the tooltip of the
// cell under the mouse.
void ShowFailedLearnsIn(wxGrid& grid, int col);
