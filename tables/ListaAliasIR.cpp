/*
 * Table of the alias records whose button cells learn a code into their row, with failed learns
 * marked in the code column.
 */
#include "tables/ListaAliasIR.h"

#include "tables/FailedLearnRenderer.h"
#include "tables/LearnRow.h"
#include "records/AliasRecords.h"

ListaAliasIR::ListaAliasIR(wxWindow* parent, ProgramDocument& document, int table)
    : RecordLista(parent, document, table)
{
    ShowFailedLearnsIn(*grid, kAliasCodeColumn);
}

void ListaAliasIR::OnButtonCell(int row, int)
{
    LearnTableRow(*this, row);
}
