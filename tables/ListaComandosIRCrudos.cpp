/*
 * Table of the raw IR command records: the test column tests a row, the other button cells learn a
 * code into it, and RawCodes lists each row's hidden code field.
 */
#include "tables/ListaComandosIRCrudos.h"

#include <algorithm>

#include "tables/LearnRow.h"
#include "tables/RecordRowActions.h"
#include "records/RawIrRecords.h"

ListaComandosIRCrudos::ListaComandosIRCrudos(wxWindow* parent, ProgramDocument& document, int table)
    : RecordLista(parent, document, table)
{
}

void ListaComandosIRCrudos::TestRow(int row)
{
    TestRecordRow(*this, row);
}

void ListaComandosIRCrudos::OnButtonCell(int row, int)
{
    LearnTableRow(*this, row);
}

std::vector<std::string> ListaComandosIRCrudos::RawCodes() const
{
    std::vector<std::string> codes;
    // A row too short to hold the code field gives the empty raw code, so the list has exactly one
    // entry per row.
    for (const Row& row : CurrentRows())
        codes.push_back(row.size() > kRawIrCodeField ? row[kRawIrCodeField] : EmptyRawCode());
    return codes;
}
