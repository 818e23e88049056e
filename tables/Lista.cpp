#include "tables/Lista.h"

#include <algorithm>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "program/ProgramFile.h"
#include "program/wx/ShellServices.h"
#include "program/wx/WxText.h"
#include "tables/CellInView.h"
#include "tables/ChoiceCellEditor.h"
#include "tables/FindInTables.h"
#include "tables/ListaGridTable.h"
#include "tables/RowQuestions.h"
#include "tables/TestButtonRenderer.h"
#include "tables/UndoHistory.h"

Lista::Lista(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, wxASCII_STR("panel")),
      parentWindow(parent)
{
}

void Lista::MergeFromProgram(const ProgramLines&) {}

const std::string& Lista::ProgramText()
{
    programText.clear();
    AppendProgramLinesText(SaveToProgram(), programText);
    return programText;
}

wxString Lista::GetTitle() const
{
    return wxString();
}

std::vector<ColumnSpec> Lista::GetColumns() const
{
    return {};
}

bool Lista::HasTestColumn() const
{
    return true;
}

bool Lista::HasRowButtons() const
{
    return true;
}

void Lista::OnButtonCell(int, int)
{
    DisplayMessage("boton");
}

void Lista::TestRow(int)
{
    DisplayMessage("Testear linea");
}

const char* Lista::GetLegend() const
{
    return nullptr;
}

namespace {

// The legend box is 192 x 88, or larger when the platform's font needs more
// room: a legend cut off at its last lines would hide step letters.
wxSize LegendBoxSize(wxTextCtrl& box)
{
    wxClientDC dc(&box);
    dc.SetFont(box.GetFont());
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(box.GetValue(), &width, &height);
    const int kFrameAndMargins = 24;
    return wxSize(std::max(192, width + kFrameAndMargins), std::max(88, height + kFrameAndMargins));
}

} // namespace

void Lista::BuildLayout()
{
    auto* mainSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* columnSizer = new wxBoxSizer(wxVERTICAL);

    grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, wxASCII_STR("grid"));
    table = new ListaGridTable();
    grid->SetTable(table, true, wxGrid::wxGridSelectCells);

    const std::vector<ColumnSpec> columns = GetColumns();
    const bool testColumn = HasTestColumn();
    const int columnCount = static_cast<int>(columns.size()) + (testColumn ? 1 : 0);
    if (columnCount > 0)
        grid->AppendCols(columnCount);
    for (size_t i = 0; i < columns.size(); ++i)
        grid->SetColLabelValue(static_cast<int>(i), columns[i].header);
    if (testColumn)
        grid->SetColLabelValue(columnCount - 1, wxASCII_STR("Probar"));
    grid->SetRowLabelSize(32);
    fitter.Fit(*grid, *table);

    columnSizer->Add(new wxStaticText(this, wxID_STATIC, GetTitle()), 0, wxLEFT | wxRIGHT, 20);
    columnSizer->Add(5, 5);
    // The row buttons stand above the grid: rows added below never move them
    // away from the mouse.
    if (HasRowButtons()) {
        auto* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
        const struct {
            int id;
            const char* label;
        } buttons[] = {
            {kAddRowButtonId, "Agregar"},  {kInsertRowButtonId, "Insertar"}, {kDuplicateRowButtonId, "Duplicar"},
            {kMoveRowUpButtonId, "Subir"}, {kMoveRowDownButtonId, "Bajar"},  {kDeleteRowButtonId, "Eliminar"},
        };
        for (const auto& button : buttons)
            buttonSizer->Add(
                new wxButton(this, button.id, wxASCII_STR(button.label), wxDefaultPosition, wxSize(80, 24)), 0, wxRIGHT,
                10);
        if (HasLearnEmptyButton()) {
            auto* learnEmpty = new wxButton(this, kLearnEmptyButtonId, ToWx("Aprender vac\xEDos"));
            learnEmpty->SetToolTip(
                ToWx("Aprende, una tras otra, las filas que no tienen c\xF3"
                     "digo"));
            buttonSizer->Add(learnEmpty, 0, wxRIGHT, 10);
        }
        columnSizer->Add(buttonSizer, 0, wxLEFT | wxRIGHT, 20);
        columnSizer->Add(5, 5);
    }
    columnSizer->Add(grid, 0, wxLEFT | wxRIGHT, 20);
    mainSizer->Add(columnSizer, 0, 0, 0);

    if (const char* legend = GetLegend()) {
        auto* legendSizer = new wxBoxSizer(wxVERTICAL);
        legendSizer->Add(new wxStaticText(this, wxID_STATIC, wxASCII_STR(" ")), 0, wxLEFT | wxRIGHT, 20);
        legendSizer->Add(5, 5);
        auto* legendBox = new wxTextCtrl(this, wxID_ANY, ToWx(legend), wxDefaultPosition, wxSize(192, 88),
                                         wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL);
        legendBox->SetMinSize(LegendBoxSize(*legendBox));
        legendSizer->Add(legendBox, 0, 0, 0);
        mainSizer->Add(legendSizer, 0, 0, 0);
    }
    SetSizer(mainSizer);

    Bind(wxEVT_BUTTON, &Lista::OnAddButton, this, kAddRowButtonId);
    Bind(wxEVT_BUTTON, &Lista::OnDeleteButton, this, kDeleteRowButtonId);
    Bind(wxEVT_BUTTON, &Lista::OnRowButton, this, kInsertRowButtonId, kMoveRowDownButtonId);
    grid->Bind(wxEVT_KEY_DOWN, &Lista::OnGridKey, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnLearnEmpty(); }, kLearnEmptyButtonId);
    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &Lista::OnCellLeftClick, this);
    Bind(wxEVT_GRID_SELECT_CELL, &Lista::OnSelectCell, this);
    Bind(wxEVT_GRID_CELL_CHANGED, &Lista::OnCellChanged, this);
    Bind(wxEVT_GRID_ROW_SIZE, &Lista::OnRowOrColumnSized, this);
    Bind(wxEVT_GRID_COL_SIZE, &Lista::OnRowOrColumnSized, this);
}

void Lista::AddRow()
{
    InsertPreparedRows(grid->GetNumberRows(), 1);
    modified = true;
}

void Lista::InsertPreparedRows(int row, int count)
{
    if (count <= 0)
        return;
    const std::vector<ColumnSpec> columns = GetColumns();
    if (row >= grid->GetNumberRows()) {
        row = grid->GetNumberRows();
        grid->AppendRows(count);
    } else {
        grid->InsertRows(row, count);
    }
    RowsInserted(row, count);
    for (int r = row; r < row + count; ++r)
        PrepareRow(r, columns);
}

void Lista::PrepareRow(int row, const std::vector<ColumnSpec>& columns)
{
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnSpec& column = columns[i];
        if (column.kind == ColumnKind::Button) {
            MakeButtonCell(row, static_cast<int>(i));
        } else if (column.kind == ColumnKind::Choice && column.choiceCount > 0) {
            grid->SetCellEditor(row, static_cast<int>(i), new ChoiceCellEditor(column.choiceCount, column.choices));
        }
    }
    if (HasTestColumn())
        MakeButtonCell(row, grid->GetNumberCols() - 1);
}

void Lista::DeleteRowsAt(int row, int count)
{
    if (count <= 0 || row < 0 || row >= grid->GetNumberRows())
        return;
    count = std::min(count, grid->GetNumberRows() - row);
    grid->DeleteRows(row, count);
    RowsDeleted(row, count);
    modified = true;
}

void Lista::RowsInserted(int, int) {}

void Lista::RowsDeleted(int, int) {}

void Lista::AddRowWithValues(std::vector<wxString> values)
{
    const std::vector<ColumnSpec> columns = GetColumns();
    Lista::AddRow();
    const int row = grid->GetNumberRows() - 1;
    for (size_t i = 0; i < values.size() && i < columns.size(); ++i) {
        if (columns[i].kind == ColumnKind::Button)
            continue;
        grid->SetCellValue(row, static_cast<int>(i), values[i]);
    }
}

void Lista::MakeButtonCell(int row, int col)
{
    grid->SetCellAlignment(row, col, wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->SetCellRenderer(row, col, new TestButtonRenderer);
    grid->SetReadOnly(row, col, true);
}

void Lista::DeleteSelectedRows()
{
    // A std::vector: wxVector's reverse iterators step before a null start
    // when nothing is selected.
    const wxArrayInt selected = grid->GetSelectedRows();
    std::vector<int> rows(selected.begin(), selected.end());
    std::sort(rows.begin(), rows.end());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        DeleteRowsAt(*row, 1);
}

void Lista::RunRowCommand(RowCommand) {}

void Lista::CopyRows() {}

void Lista::PasteRows() {}

void Lista::ClearRows()
{
    if (grid->GetNumberRows() == 0)
        return;
    grid->ClearGrid();
    const int rows = grid->GetNumberRows();
    grid->DeleteRows(0, rows);
    RowsDeleted(0, rows);
    Relayout();
}

void Lista::FitRowLabels()
{
    const int digits = static_cast<int>(std::to_string(std::max(1, grid->GetNumberRows())).size());
    if (digits == rowLabelDigits)
        return;
    rowLabelDigits = digits;
    wxClientDC dc(grid);
    dc.SetFont(grid->GetLabelFont());
    const int width = dc.GetTextExtent(wxString(wxUniChar('9'), static_cast<size_t>(digits))).x + 12;
    grid->SetRowLabelSize(std::max(32, width));
}

void Lista::Relayout()
{
    FitRowLabels();
    fitter.Fit(*grid, *table);
    table->MarkFitted();
    resizedByUser = false;
    LayoutAround();
}

void Lista::Refit()
{
    FitRowLabels();
    const bool resized = fitter.Fit(*grid, *table);
    table->MarkFitted();
    resizedByUser = false;
    if (resized)
        LayoutAround();
}

void Lista::LayoutAround()
{
    Layout();
    if (parentWindow && parentWindow->GetSizer()) {
        parentWindow->GetSizer()->Layout();
        parentWindow->SetVirtualSize(parentWindow->GetBestVirtualSize());
        parentWindow->Refresh(true);
    }
}

bool Lista::LastRowIsBlank() const
{
    const int lastRow = grid->GetNumberRows() - 1;
    for (int col = 0; col < grid->GetNumberCols() - 1; ++col) {
        wxString text = grid->GetCellValue(lastRow, col);
        if (!text.Trim(true).empty())
            return false;
    }
    return true;
}

void Lista::FinishEdit()
{
    grid->SaveEditControlValue();
}

void Lista::OnAddButton(wxCommandEvent&)
{
    // A cell still being edited counts as typed.
    FinishEdit();
    if (grid->GetNumberRows() > 0 && LastRowIsBlank())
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
    const size_t count = grid->GetSelectedRows().size();
    if (count > 1 && !ConfirmDeleteRows(this, count))
        return;
    UndoStep step;
    DeleteSelectedRows();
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
    if (table->ChangedSinceFit() || resizedByUser)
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
            if (table->ChangedSinceFit())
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
