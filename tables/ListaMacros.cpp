#include "tables/ListaMacros.h"

#include "tables/RecordRowActions.h"
#include "records/MacroRecords.h"

ListaMacros::ListaMacros(wxWindow* parent) : RecordLista(parent, MacroRecords()) {}

void ListaMacros::TestRow(int row)
{
    TestRecordRow(*this, row);
}
