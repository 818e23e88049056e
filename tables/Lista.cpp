// The table's rows: adding, inserting and deleting them with their button
// cells and choice editors. Its windows are built in ListaLayout.cpp, its
// events handled in ListaEvents.cpp.
#include "tables/Lista.h"

#include <algorithm>
#include <string>
#include <vector>

#include "program/ProgramFile.h"
#include "wxtext/ShellServices.h"
#include "tables/ChoiceCellEditor.h"
#include "tables/FindInTables.h"
#include "tables/ListaGridTable.h"
#include "tables/TestButtonRenderer.h"

// The grid stays null until the subclass calls BuildLayout, so no other method here may run before
// that.
Lista::Lista(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, wxASCII_STR("panel")),
      parentWindow(parent)
{
}

TableToCheck Lista::ToCheck() const
{
    // Pointers into the kind and the current rows: they stay valid only until the table next
    // changes; the third member is left empty.
    return {&Kind(), &CurrentRows(), {}};
}

void Lista::ReadLines(const ProgramLines& lines, Messages& messages, std::vector<Renumbered>* renumbered)
{
    // A one-kind document starts with a copy of the table's rows, so a load adds after them and a
    // merge sees the numbers already in use.
    ProgramDocument document({&Kind()});
    document.Table(0) = CurrentRows();
    if (renumbered)
        document.MergeTable(0, lines, messages, *renumbered);
    else
        document.LoadTable(0, lines, messages);
    // A merge into a kind that does not take part leaves the table's rows as they were and drops
    // the document's result.
    if (!renumbered || Kind().TakesMerge())
        TakeRows(std::move(document.Table(0)));
}

const std::string& Lista::ProgramText()
{
    // Rebuilt on each call, so the returned reference shows the rows as they are now and changes
    // on the next call.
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
    // With no declared columns, SetColumnAttributes and AddRowWithValues do nothing column by
    // column.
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
    // Tables with button cells override this; the base only shows a message.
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

void Lista::AddRow()
{
    // Passing the row count appends. The modified flag is set here, not in InsertBlankRows.
    InsertBlankRows(grid->GetNumberRows(), 1);
    modified = true;
}

void Lista::InsertBlankRows(int row, int count)
{
    if (count <= 0)
        return;
    // Any row past the end appends, e.g. row 7 on a 5-row grid adds the rows after row 4.
    if (row >= grid->GetNumberRows())
        grid->AppendRows(count);
    else
        grid->InsertRows(row, count);
}

void Lista::SetColumnAttributes()
{
    const std::vector<ColumnSpec> columns = GetColumns();
    // Each column gets its own attribute object, because the grid takes over the one passed to
    // each SetColAttr.
    auto buttonCells = [] {
        auto* attr = new wxGridCellAttr;
        attr->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        attr->SetRenderer(new TestButtonRenderer);
        attr->SetReadOnly(true);
        return attr;
    };
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnSpec& column = columns[i];
        const int col = static_cast<int>(i);
        if (column.kind == ColumnKind::Button) {
            grid->SetColAttr(col, buttonCells());
        } else if (column.kind == ColumnKind::Choice && column.choiceCount > 0) {
            auto* attr = new wxGridCellAttr;
            attr->SetEditor(new ChoiceCellEditor(column.choiceCount, column.choices));
            attr->SetReadOnly(column.readOnly);
            grid->SetColAttr(col, attr);
        } else if (column.readOnly) {
            auto* attr = new wxGridCellAttr;
            attr->SetReadOnly(true);
            grid->SetColAttr(col, attr);
        }
    }
    // The test column is the grid's last column, beyond the declared ones; with 3 declared columns
    // it is column 3.
    if (HasTestColumn())
        grid->SetColAttr(grid->GetNumberCols() - 1, buttonCells());
}

void Lista::DeleteRowsAt(int row, int count)
{
    // A start outside the grid does nothing; the count is clipped, e.g. row 3 with count 5 on 5
    // rows deletes rows 3 and 4.
    if (count <= 0 || row < 0 || row >= grid->GetNumberRows())
        return;
    count = std::min(count, grid->GetNumberRows() - row);
    grid->DeleteRows(row, count);
    modified = true;
}

void Lista::AddRowWithValues(std::vector<wxString> values)
{
    const std::vector<ColumnSpec> columns = GetColumns();
    // Called qualified, so a subclass's AddRow does not run; the new row is always the last.
    Lista::AddRow();
    const int row = grid->GetNumberRows() - 1;
    // Values past the declared columns are ignored, and so are declared columns with no value.
    for (size_t i = 0; i < values.size() && i < columns.size(); ++i) {
        if (columns[i].kind == ColumnKind::Button)
            continue;
        grid->SetCellValue(row, static_cast<int>(i), values[i]);
    }
}

void Lista::DeleteRows(const std::vector<int>& chosen)
{
    // Sorted and without duplicates, then deleted from the highest down so the lower indices stay
    // valid: {2, 5, 2} deletes 5, then 2.
    std::vector<int> rows = chosen;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        DeleteRowsAt(*row, 1);
}

std::vector<int> Lista::RowsOfSelectedCells() const
{
    std::vector<int> rows;
    // Every row of every selected block, which may overlap, hence the sort and unique below.
    for (const wxGridBlockCoords& block : grid->GetSelectedBlocks())
        for (int row = block.GetTopRow(); row <= block.GetBottomRow(); ++row)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int cursor = grid->GetGridCursorRow();
    // The cursor row counts only when nothing is selected and this table is the current one, which
    // OnSelectCell sets.
    if (rows.empty() && cursor >= 0 && cursor < grid->GetNumberRows() && CurrentTable() == this)
        rows.push_back(cursor);
    return rows;
}

void Lista::RunRowCommand(RowCommand) {}

void Lista::CopyRows() {}

void Lista::PasteRows() {}

void Lista::ClearRows()
{
    if (grid->GetNumberRows() == 0)
        return;
    // The grid table tells the grid which rows went; Relayout then refits it to no rows.
    table->AssignRows({});
    Relayout();
}

void Lista::FinishEdit()
{
    // The editor's text goes into the grid's table, and the editor stays open.
    grid->SaveEditControlValue();
}
