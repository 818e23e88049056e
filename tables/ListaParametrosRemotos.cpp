#include "tables/ListaParametrosRemotos.h"

#include "records/RemoteParamRecords.h"

ListaParametrosRemotos::ListaParametrosRemotos(wxWindow* parent) : RecordLista(parent, RemoteParamRecords()) {}
