#include "tables/ListaParametrosRemotos.h"

#include "records/RemoteParamRecords.h"

ListaParametrosRemotos::ListaParametrosRemotos(wxWindow* parent, ProgramDocument& document, int table)
    : RecordLista(parent, document, table)
{
}
