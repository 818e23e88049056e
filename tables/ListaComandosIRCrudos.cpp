#include "tables/ListaComandosIRCrudos.h"

#include <algorithm>

#include "tables/LearnRow.h"
#include "tables/RecordRowActions.h"
#include "records/RawIrRecords.h"

ListaComandosIRCrudos::ListaComandosIRCrudos(wxWindow* parent) : RecordLista(parent, RawIrRecords()) {}

void ListaComandosIRCrudos::TakeRows(const Rows& rows)
{
    RecordLista::TakeRows(rows);
    TrimRawCodes();
}

void ListaComandosIRCrudos::TestRow(int row)
{
    TestRecordRow(*this, row);
}

void ListaComandosIRCrudos::OnButtonCell(int row, int)
{
    LearnTableRow(*this, row);
}

void ListaComandosIRCrudos::ReadHiddenFields(int row, Row& fields) const
{
    const size_t index = static_cast<size_t>(row);
    fields.push_back(index < rawCodes.size() ? rawCodes[index] : EmptyRawCode());
}

void ListaComandosIRCrudos::WriteHiddenFields(int row, const Row& fields)
{
    const size_t index = static_cast<size_t>(row);
    if (rawCodes.size() <= index)
        rawCodes.resize(index + 1);
    rawCodes[index] = fields.size() > kRawIrCodeField ? fields[kRawIrCodeField] : EmptyRawCode();
}

// The codes follow the grid's rows wherever rows come or go.
void ListaComandosIRCrudos::RowsInserted(int row, int count)
{
    const size_t at = std::min(rawCodes.size(), static_cast<size_t>(row));
    rawCodes.insert(rawCodes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<size_t>(count), EmptyRawCode());
}

void ListaComandosIRCrudos::RowsDeleted(int row, int count)
{
    const size_t first = std::min(rawCodes.size(), static_cast<size_t>(row));
    const size_t last = std::min(rawCodes.size(), first + static_cast<size_t>(count));
    rawCodes.erase(rawCodes.begin() + static_cast<std::ptrdiff_t>(first),
                   rawCodes.begin() + static_cast<std::ptrdiff_t>(last));
}

void ListaComandosIRCrudos::TrimRawCodes()
{
    const size_t rows = static_cast<size_t>(grid->GetNumberRows());
    if (rawCodes.size() > rows)
        rawCodes.resize(rows);
}
