#include "tables/UndoHistory.h"

#include <algorithm>
#include <set>

#include <wx/grid.h>

#include "tables/CellInView.h"
#include "tables/Listas.h"
#include "tables/RecordLista.h"
#include "records/EditHistory.h"

namespace {

// The registry's tables as the history sees them. Tables that are not
// record tables hold no rows for it.
class RegistryTables : public EditableTables {
public:
    std::size_t TableCount() const override { return Listas.size(); }

    const Rows& CurrentRows(std::size_t table) override
    {
        static const Rows none;
        const RecordLista* records = Records(table);
        return records ? records->CurrentRows() : none;
    }

    void ReplaceRows(std::size_t table, std::size_t first, std::size_t count, const Rows& rows) override
    {
        RecordLista* records = Records(table);
        if (!records)
            return;
        records->GetGrid()->DisableCellEditControl();
        records->ReplaceRows(first, count, rows);
        touched.insert(table);
    }

    std::set<std::size_t> touched;

private:
    static RecordLista* Records(std::size_t table)
    {
        return table < Listas.size() ? Listas[table]->RecordTable() : nullptr;
    }
};

std::function<void()>& Listener()
{
    static std::function<void()> listener;
    return listener;
}

void FinishEveryEdit()
{
    for (Lista* table : Listas)
        table->GetGrid()->DisableCellEditControl();
}

// After an undo or redo: the changed tables are fitted again, the flags follow
// the saved state, and the cursor stands on the first changed cell.
void AfterRestore(RegistryTables& tables, const EditPlace& place)
{
    for (std::size_t table : tables.touched)
        Listas[table]->Relayout();
    const EditHistory& history = TheEditHistory();
    for (std::size_t table = 0; table < Listas.size(); ++table)
        Listas[table]->SetModified(history.TableModified(table));
    if (place.table < Listas.size()) {
        wxGrid& grid = *Listas[place.table]->GetGrid();
        const int rows = grid.GetNumberRows();
        if (rows > 0) {
            const int row = std::min(static_cast<int>(place.row), rows - 1);
            // A hidden field (the raw code) has no cell: the row's first one.
            const int col = static_cast<int>(place.column) < grid.GetNumberCols() ? static_cast<int>(place.column) : 0;
            ShowCell(grid, row, col);
        }
    }
    NotifyEditListener();
}

bool Restore(bool undo)
{
    FinishEveryEdit();
    RegistryTables tables;
    EditHistory& history = TheEditHistory();
    const std::optional<EditPlace> place = undo ? history.Undo(tables) : history.Redo(tables);
    if (!place)
        return false;
    AfterRestore(tables, *place);
    return true;
}

} // namespace

EditHistory& TheEditHistory()
{
    static EditHistory history;
    return history;
}

UndoStep::UndoStep()
{
    TheEditHistory().Begin();
}

UndoStep::~UndoStep()
{
    // A failure to record leaves the change in the tables; the next step
    // takes it along rather than losing it.
    try {
        RegistryTables tables;
        TheEditHistory().End(tables);
        if (!TheEditHistory().InGroup())
            NotifyEditListener();
    } catch (...) {
    }
}

void RecordEdit()
{
    RegistryTables tables;
    if (TheEditHistory().Record(tables))
        NotifyEditListener();
}

bool UndoEdit()
{
    return Restore(true);
}

bool RedoEdit()
{
    return Restore(false);
}

bool CanUndoEdit()
{
    return TheEditHistory().CanUndo();
}

bool CanRedoEdit()
{
    return TheEditHistory().CanRedo();
}

void ResetEditHistory()
{
    RegistryTables tables;
    TheEditHistory().Reset(tables);
    NotifyEditListener();
}

void MarkEditsSaved()
{
    RegistryTables tables;
    TheEditHistory().MarkSaved(tables);
    NotifyEditListener();
}

bool ProgramModified()
{
    for (Lista* table : Listas)
        if (table->IsModified())
            return true;
    return false;
}

void SetEditListener(std::function<void()> listener)
{
    Listener() = std::move(listener);
}

void NotifyEditListener()
{
    if (Listener())
        Listener()();
}
