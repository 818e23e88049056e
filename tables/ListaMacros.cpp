#include "tables/ListaMacros.h"

#include "tables/RecordRowActions.h"
#include "records/MacroRecords.h"

ListaMacros::ListaMacros(wxWindow* parent, ProgramDocument& document, int table) : RecordLista(parent, document, table)
{
}

void ListaMacros::TestRow(int row)
{
    TestRecordRow(*this, row);
}
