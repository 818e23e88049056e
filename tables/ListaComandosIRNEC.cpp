/*
 * Table of the NEC command records: the test column tests a row, any other button cell learns a
 * code into it, and RecordLista handles the rows.
 */
#include "tables/ListaComandosIRNEC.h"

#include "tables/LearnRow.h"
#include "tables/RecordRowActions.h"
#include "records/NecRecords.h"

ListaComandosIRNEC::ListaComandosIRNEC(wxWindow* parent, ProgramDocument& document, int table)
    : RecordLista(parent, document, table)
{
}

void ListaComandosIRNEC::TestRow(int row)
{
    TestRecordRow(*this, row);
}

void ListaComandosIRNEC::OnButtonCell(int row, int)
{
    LearnTableRow(*this, row);
}
