#include "tables/ReadOnlyTables.h"

#include <wx/grid.h>

#include "tables/Lista.h"
#include "tables/Listas.h"

ReadOnlyTables::ReadOnlyTables()
{
    for (Lista* table : Listas) {
        wxGrid* grid = table->GetGrid();
        if (!grid || !grid->IsEditable())
            continue;
        // An edit in progress is kept as the user left it, before the work
        // takes its snapshot of the program.
        if (grid->IsCellEditControlEnabled()) {
            grid->SaveEditControlValue();
            grid->HideCellEditControl();
        }
        grid->EnableEditing(false);
        madeReadOnly.push_back(grid);
    }
}

ReadOnlyTables::~ReadOnlyTables()
{
    for (wxGrid* grid : madeReadOnly)
        grid->EnableEditing(true);
}
