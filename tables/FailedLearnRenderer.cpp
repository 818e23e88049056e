#include "tables/FailedLearnRenderer.h"

#include "wxtext/WxText.h"

const wxColour& FailedLearnRenderer::Colour()
{
    static const wxColour colour(192, 0, 0);
    return colour;
}

bool FailedLearnRenderer::IsFailedLearn(const wxString& text)
{
    return text.Strip(wxString::both).Upper() == "FFFFFFFF";
}

wxString FailedLearnRenderer::ToolTip(const wxString& text)
{
    if (!IsFailedLearn(text))
        return wxString();
    return ToWx(
        "FFFFFFFF: el aprendizaje fall\xF3; no es un c\xF3"
        "digo. Vuelva a aprenderlo.");
}

void FailedLearnRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                               bool isSelected)
{
    if (!IsFailedLearn(grid.GetCellValue(row, col))) {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    wxGridCellAttrPtr marked(attr.Clone());
    marked->SetTextColour(Colour());
    wxFont font = attr.GetFont();
    font.SetStyle(wxFONTSTYLE_ITALIC);
    marked->SetFont(font);
    wxGridCellStringRenderer::Draw(grid, *marked, dc, rect, row, col, isSelected);
}

void ShowFailedLearnsIn(wxGrid& grid, int col)
{
    auto* attr = new wxGridCellAttr;
    attr->SetRenderer(new FailedLearnRenderer);
    grid.SetColAttr(col, attr);
    wxWindow* cells = grid.GetGridWindow();
    cells->Bind(wxEVT_MOTION, [&grid, cells, col](wxMouseEvent& event) {
        event.Skip();
        const wxGridCellCoords cell = grid.XYToCell(grid.CalcUnscrolledPosition(event.GetPosition()));
        const wxString tip = cell.GetCol() == col && cell.GetRow() >= 0
                                 ? FailedLearnRenderer::ToolTip(grid.GetCellValue(cell.GetRow(), col))
                                 : wxString();
        if (tip.empty())
            cells->UnsetToolTip();
        else if (!cells->GetToolTip() || cells->GetToolTipText() != tip)
            cells->SetToolTip(tip);
    });
}
