#include "tables/FindInTables.h"

#include <algorithm>
#include <vector>

#include <wx/grid.h>

#include "tables/CellInView.h"
#include "tables/Listas.h"
#include "tables/RecordLista.h"
#include "records/FindText.h"

namespace {
Lista* current = nullptr;
}

Lista* CurrentTable()
{
    return std::find(Listas.begin(), Listas.end(), current) != Listas.end() ? current : nullptr;
}

void SetCurrentTable(Lista* table)
{
    current = table;
}

bool FindInTables(const std::string& needle, bool forward)
{
    std::vector<SearchedTable> tables;
    for (Lista* table : Listas) {
        const RecordLista* records = table->RecordTable();
        if (records)
            tables.push_back({&records->CurrentRows(), static_cast<std::size_t>(records->Kind().ColumnCount())});
        else
            tables.push_back({nullptr, 0});
    }
    // Before the first cell when nothing was worked in yet, so the first
    // match is the first cell holding the text.
    CellRef from{Listas.size(), 0, 0};
    const auto at = std::find(Listas.begin(), Listas.end(), CurrentTable());
    if (at != Listas.end()) {
        const wxGrid& grid = *(*at)->GetGrid();
        from = {static_cast<std::size_t>(at - Listas.begin()),
                static_cast<std::size_t>(std::max(0, grid.GetGridCursorRow())),
                static_cast<std::size_t>(std::max(0, grid.GetGridCursorCol()))};
    } else if (!forward) {
        from = {0, 0, 0};
    }
    if (from.table >= Listas.size()) {
        // Search from the very last cell: the next one is the very first.
        from.table = Listas.size() - 1;
        from.row =
            Listas.empty() ? 0 : static_cast<std::size_t>(std::max(0, Listas.back()->GetGrid()->GetNumberRows() - 1));
        from.column = ~std::size_t(0) >> 1;
    }
    const std::optional<CellRef> found = FindCell(tables, needle, from, forward);
    if (!found)
        return false;
    Lista* table = Listas[found->table];
    SetCurrentTable(table);
    PutCursorOnCell(*table->GetGrid(), static_cast<int>(found->row), static_cast<int>(found->column));
    return true;
}
