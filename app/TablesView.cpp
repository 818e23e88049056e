#include "app/TablesView.h"

#include <algorithm>

#include <wx/scrolwin.h>

#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "tables/Listas.h"
#include "tables/RecordLista.h"

ProgramView CurrentProgramView(bool storeEdits)
{
    ProgramView view;
    for (Lista* table : Listas) {
        RecordLista* records = table->RecordTable();
        if (!records)
            continue;
        if (storeEdits)
            records->GetGrid()->SaveEditControlValue();
        view.push_back({&records->Kind(), &records->CurrentRows()});
    }
    return view;
}

void GoToCell(int table, int row, int col)
{
    if (table < 0 || table >= static_cast<int>(Listas.size()))
        return;
    wxGrid* grid = Listas[table]->GetGrid();
    if (row < 0 || row >= grid->GetNumberRows() || col < 0 || col >= grid->GetNumberCols())
        return;
    if (MyFrame* frame = MainWindow()) {
        frame->Raise();
        // Scroll the column so that the cell's row stands in view.
        wxScrolledWindow* column = frame->GetColumn();
        const wxPoint cell = grid->CalcScrolledPosition(grid->CellToRect(row, col).GetPosition());
        const wxPoint gridWindow =
            column->CalcUnscrolledPosition(column->ScreenToClient(grid->GetGridWindow()->GetScreenPosition()));
        int unitX = 1, unitY = 1;
        column->GetScrollPixelsPerUnit(&unitX, &unitY);
        const int top = gridWindow.y + cell.y - column->GetClientSize().y / 3;
        if (unitY > 0)
            column->Scroll(-1, std::max(0, top / unitY));
    }
    grid->SetGridCursor(row, col);
    grid->SelectBlock(row, col, row, col);
    grid->MakeCellVisible(row, col);
    grid->SetFocus();
}
