/*
 * Table of the button records: the test column's button tests a row, and RecordLista does the
 * rest.
 */
#include "tables/ListaBotones.h"

#include "tables/RecordRowActions.h"
#include "records/ButtonRecords.h"

ListaBotones::ListaBotones(wxWindow* parent, ProgramDocument& document, int table)
    : RecordLista(parent, document, table)
{
}

void ListaBotones::TestRow(int row)
{
    TestRecordRow(*this, row);
}
