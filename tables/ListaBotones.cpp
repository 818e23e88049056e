#include "tables/ListaBotones.h"

#include "tables/RecordRowActions.h"
#include "records/ButtonRecords.h"

ListaBotones::ListaBotones(wxWindow* parent) : RecordLista(parent, ButtonRecords()) {}

void ListaBotones::TestRow(int row)
{
    TestRecordRow(*this, row);
}
