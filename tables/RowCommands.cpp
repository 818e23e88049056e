#include "tables/RowCommands.h"
#include "records/RowNumbers.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/grid.h>

#include "program/ProgramFile.h"
#include "wxtext/ShellServices.h"
#include "wxtext/WxText.h"
#include "records/RowNumbers.h"
#include "tables/CellInView.h"
#include "tables/RecordLista.h"
#include "tables/UndoHistory.h"

namespace {

int CursorRow(const RecordLista& table)
{
    const wxGrid& grid = *table.GetGrid();
    const int row = grid.GetGridCursorRow();
    return row >= 0 && row < grid.GetNumberRows() ? row : -1;
}

void Replace(RecordLista& table, int first, int count, const Rows& rows)
{
    table.GetGrid()->DisableCellEditControl();
    UndoStep step;
    table.ReplaceRows(static_cast<size_t>(first), static_cast<size_t>(count), rows);
    table.Relayout();
}

void CursorTo(RecordLista& table, int row)
{
    wxGrid& grid = *table.GetGrid();
    if (row < 0 || row >= grid.GetNumberRows())
        return;
    grid.ClearSelection();
    ShowCell(grid, row, 0);
}

} // namespace

void InsertRowAbove(RecordLista& table)
{
    const int cursor = CursorRow(table);
    const int at = cursor < 0 ? table.GetGrid()->GetNumberRows() : cursor;
    Replace(table, at, 0, {NewNumberedRow(table.Kind(), table.CurrentRows())});
    CursorTo(table, at);
}

void DuplicateRow(RecordLista& table)
{
    const int cursor = CursorRow(table);
    if (cursor < 0)
        return;
    Rows copy{table.CurrentRows().at(static_cast<size_t>(cursor))};
    GiveFreeNumbers(table.Kind(), table.CurrentRows(), copy);
    Replace(table, cursor + 1, 0, copy);
    CursorTo(table, cursor + 1);
}

void MoveRow(RecordLista& table, int delta)
{
    const int cursor = CursorRow(table);
    const int other = cursor + delta;
    if (cursor < 0 || other < 0 || other >= table.GetGrid()->GetNumberRows() || delta == 0)
        return;
    const int col = table.GetGrid()->GetGridCursorCol();
    const Rows& rows = table.CurrentRows();
    const int first = std::min(cursor, other);
    const Rows swapped{rows.at(static_cast<size_t>(first) + 1), rows.at(static_cast<size_t>(first))};
    Replace(table, first, 2, swapped);
    CursorTo(table, other);
    if (col > 0)
        table.GetGrid()->SetGridCursor(other, col);
}

bool DeleteRows(RecordLista& table, std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return false;
    table.GetGrid()->DisableCellEditControl();
    table.GetGrid()->ClearSelection();
    UndoStep step;
    // Runs of neighbouring rows go at once, the last run first.
    size_t end = rows.size();
    while (end > 0) {
        size_t start = end - 1;
        while (start > 0 && rows[start - 1] == rows[start] - 1)
            --start;
        table.ReplaceRows(static_cast<size_t>(rows[start]), end - start, {});
        end = start;
    }
    table.Relayout();
    return true;
}

std::vector<int> ChosenRows(const RecordLista& table, bool orCursorRow)
{
    const wxArrayInt selected = table.GetGrid()->GetSelectedRows();
    std::vector<int> rows(selected.begin(), selected.end());
    std::sort(rows.begin(), rows.end());
    if (rows.empty() && orCursorRow && CursorRow(table) >= 0)
        rows.push_back(CursorRow(table));
    return rows;
}

std::string RowsAsProgramText(const RecordLista& table, const std::vector<int>& rows)
{
    const Rows& all = table.CurrentRows();
    Rows chosen;
    for (int row : rows)
        if (row >= 0 && static_cast<size_t>(row) < all.size())
            chosen.push_back(all[static_cast<size_t>(row)]);
    std::string text;
    for (const std::string& line : table.Kind().Save(chosen))
        text += line + "\n";
    return text;
}

bool PasteProgramText(RecordLista& table, const std::string& text)
{
    // Tables of fixed rows take no rows.
    if (!table.HasRowButtons())
        return false;
    Rows rows;
    Messages rejected;
    table.Kind().Load(SplitProgramText(text), rows, rejected);
    if (!rejected.empty()) {
        std::string told;
        for (const std::string& message : rejected)
            told += (told.empty() ? "" : "\n") + message;
        DisplayMessage(told);
    }
    if (rows.empty())
        return false;
    GiveFreeNumbers(table.Kind(), table.CurrentRows(), rows);
    const int cursor = CursorRow(table);
    const int at = cursor < 0 ? table.GetGrid()->GetNumberRows() : cursor + 1;
    Replace(table, at, 0, rows);
    CursorTo(table, at);
    return true;
}

void CopyRowsToClipboard(const RecordLista& table)
{
    const std::vector<int> rows = ChosenRows(table, true);
    if (rows.empty())
        return;
    wxClipboardLocker open;
    if (!open)
        return;
    wxTheClipboard->SetData(new wxTextDataObject(ToWx(RowsAsProgramText(table, rows))));
}

void PasteRowsFromClipboard(RecordLista& table)
{
    wxString text;
    {
        wxClipboardLocker open;
        if (!open)
            return;
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
            text = data.GetText();
    }
    if (!PasteProgramText(table, FromWx(text)))
        DisplayMessage("El portapapeles no tiene filas para " + table.Kind().Title());
}
