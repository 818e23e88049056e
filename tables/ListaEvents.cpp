// What the table does on its buttons, keys, clicks and edits.
#include "tables/Lista.h"

#include <algorithm>
#include "records/RowNumbers.h"

#include "tables/CellInView.h"
#include "tables/FindInTables.h"
#include "tables/ListaGridTable.h"
#include "tables/RowQuestions.h"
#include "tables/UndoHistory.h"
#include "wxtext/ShellServices.h"
#include "wxtext/WxText.h"

bool Lista::LastRowIsUntouched() const
{
    const int lastRow = grid->GetNumberRows() - 1;
    const Row defaults = NewNumberedRow(Kind(), RowsAbove(lastRow));
    for (int col = 0; col < grid->GetNumberCols() - 1; ++col) {
        wxString text = grid->GetCellValue(lastRow, col);
        text.Trim(true);
        const bool isDefault =
            static_cast<std::size_t>(col) < defaults.size() && text == ToWx(defaults[static_cast<std::size_t>(col)]);
        if (!text.empty() && !isDefault)
            return false;
    }
    return true;
}

Rows Lista::RowsAbove(int row) const
{
    const Rows& rows = CurrentRows();
    return Rows(rows.begin(),
                rows.begin() + std::clamp<std::ptrdiff_t>(row, 0, static_cast<std::ptrdiff_t>(rows.size())));
}

void Lista::OnAddButton(wxCommandEvent&)
{
    // A cell still being edited counts as typed.
    FinishEdit();
    if (grid->GetNumberRows() > 0 && LastRowIsUntouched())
        return;
    {
        UndoStep step;
        AddRow();
        Relayout();
    }
    grid->ClearSelection();
    ShowCell(*grid, grid->GetNumberRows() - 1, 0);
}

void Lista::OnDeleteButton(wxCommandEvent&)
{
    // Close the editor first: it must not write into a row that is gone.
    grid->DisableCellEditControl();
    const std::vector<int> rows = RowsOfSelectedCells();
    if (rows.empty()) {
        DisplayMessage(kNothingToDeleteMessage);
        return;
    }
    if (rows.size() > 1 && !ConfirmDeleteRows(this, rows.size()))
        return;
    UndoStep step;
    DeleteRows(rows);
    Relayout();
}

void Lista::OnRowButton(wxCommandEvent& event)
{
    grid->DisableCellEditControl();
    switch (event.GetId()) {
    case kInsertRowButtonId:
        RunRowCommand(RowCommand::InsertAbove);
        break;
    case kDuplicateRowButtonId:
        RunRowCommand(RowCommand::Duplicate);
        break;
    case kMoveRowUpButtonId:
        RunRowCommand(RowCommand::MoveUp);
        break;
    case kMoveRowDownButtonId:
        RunRowCommand(RowCommand::MoveDown);
        break;
    }
}

bool Lista::IsButtonCell(int col) const
{
    if (HasTestColumn() && col == grid->GetNumberCols() - 1)
        return true;
    const std::vector<ColumnSpec> columns = GetColumns();
    return col >= 0 && col < static_cast<int>(columns.size()) && columns[col].kind == ColumnKind::Button;
}

void Lista::PressButtonCell(int row, int col)
{
    // Learning and testing change rows (a learnt code, a failure mark): one step.
    UndoStep step;
    if (HasTestColumn() && col == grid->GetNumberCols() - 1)
        TestRow(row);
    else
        OnButtonCell(row, col);
}

// Space or Enter on a button cell does what a click does; Ctrl+C and Ctrl+V
// copy and paste whole rows (a cell being edited has its own keys).
void Lista::OnGridKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int row = grid->GetGridCursorRow();
    const int col = grid->GetGridCursorCol();
    const bool plain = event.GetModifiers() == wxMOD_NONE;
    if (plain && (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && row >= 0 &&
        row < grid->GetNumberRows() && IsButtonCell(col)) {
        PressButtonCell(row, col);
        return;
    }
    if (event.GetModifiers() == wxMOD_CONTROL && (key == 'C' || key == 'V')) {
        if (key == 'C')
            CopyRows();
        else
            PasteRows();
        return;
    }
    event.Skip();
}

void Lista::OnCellLeftClick(wxGridEvent& event)
{
    if (IsButtonCell(event.GetCol())) {
        PressButtonCell(event.GetRow(), event.GetCol());
        return;
    }
    event.Skip();
}

void Lista::OnSelectCell(wxGridEvent& event)
{
    SetCurrentTable(this);
    // A move of the cursor alone changes no size; after a change only the
    // rows that changed are measured again.
    if (fitter.Pending() || resizedByUser)
        Refit();
    event.Skip();
}

void Lista::OnCellChanged(wxGridEvent& event)
{
    modified = true;
    RecordEdit();
    // A cell committed by moving away is stored after the move's fitting;
    // fit again once the grid has finished with the change.
    if (!fitPending) {
        fitPending = true;
        CallAfter([this] {
            fitPending = false;
            if (fitter.Pending())
                Refit();
        });
    }
    event.Skip();
}

void Lista::OnRowOrColumnSized(wxGridSizeEvent& event)
{
    resizedByUser = true;
    event.Skip();
}

void Lista::OnIdleMeasure(wxIdleEvent& event)
{
    event.Skip();
    if (!fitter.Unmeasured())
        return;
    if (fitter.MeasureMore(*grid))
        LayoutAround();
    if (fitter.Unmeasured())
        event.RequestMore();
}
