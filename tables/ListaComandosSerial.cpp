/*
 * Table of the serial command records, where the test column's button tests a row and RecordLista
 * keeps the rows.
 */
#include "tables/ListaComandosSerial.h"

#include "tables/RecordRowActions.h"
#include "records/SerialRecords.h"

ListaComandosSerial::ListaComandosSerial(wxWindow* parent, ProgramDocument& document, int table)
    : RecordLista(parent, document, table)
{
}

void ListaComandosSerial::TestRow(int row)
{
    TestRecordRow(*this, row);
}
