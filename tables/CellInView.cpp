#include "tables/CellInView.h"

#include "tables/FindInTables.h"
#include "tables/Lista.h"

#include <algorithm>

#include <wx/grid.h>
#include <wx/scrolwin.h>

namespace {

wxScrolledWindow* StackingWindow(wxWindow& from)
{
    for (wxWindow* window = from.GetParent(); window; window = window->GetParent())
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(window))
            return scrolled;
    return nullptr;
}

} // namespace

void ShowCell(wxGrid& grid, int row, int col)
{
    if (row < 0 || row >= grid.GetNumberRows() || col < 0 || col >= grid.GetNumberCols())
        return;
    grid.SetFocus();
    PutCursorOnCell(grid, row, col);
}

void PutCursorOnCell(wxGrid& grid, int row, int col)
{
    if (row < 0 || row >= grid.GetNumberRows() || col < 0 || col >= grid.GetNumberCols())
        return;
    grid.SetGridCursor(row, col);
    ScrollCellIntoView(grid, row, col);
}

void ScrollCellIntoView(wxGrid& grid, int row, int col)
{
    grid.MakeCellVisible(row, col);
    wxScrolledWindow* stack = StackingWindow(grid);
    if (!stack)
        return;
    // Positions are summed window by window: screen coordinates wrap in very
    // tall windows.
    const wxRect cell = grid.CellToRect(row, col);
    wxPoint at = grid.CalcScrolledPosition(cell.GetTopLeft());
    at += wxPoint(grid.GetRowLabelSize(), grid.GetColLabelSize());
    for (wxWindow* window = &grid; window && window != stack; window = window->GetParent())
        at += window->GetPosition();
    const wxSize visible = stack->GetClientSize();
    if (at.y >= 0 && at.y + cell.height <= visible.y)
        return;
    int unitX = 0, unitY = 0;
    stack->GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitY <= 0)
        return;
    // The cell a third of the way down, with the rows above it in sight.
    const int top = stack->CalcUnscrolledPosition(at).y - visible.y / 3;
    stack->Scroll(-1, std::max(0, top) / unitY);
}

void ShowTable(Lista& table)
{
    wxGrid& grid = *table.GetGrid();
    grid.SetFocus();
    SetCurrentTable(&table);
    if (grid.GetNumberRows() > 0 && grid.GetNumberCols() > 0 && grid.GetGridCursorRow() < 0)
        grid.SetGridCursor(0, 0);
    wxScrolledWindow* stack = StackingWindow(table);
    if (!stack)
        return;
    int unitX = 0, unitY = 0;
    stack->GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitY <= 0)
        return;
    const int top = stack->CalcUnscrolledPosition(table.GetPosition()).y - 10;
    stack->Scroll(-1, std::max(0, top) / unitY);
}
