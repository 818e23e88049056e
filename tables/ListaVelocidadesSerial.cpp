#include "tables/ListaVelocidadesSerial.h"

#include "records/SpeedRecords.h"

ListaVelocidadesSerial::ListaVelocidadesSerial(wxWindow* parent, ProgramDocument& document, int table)
    : RecordLista(parent, document, table)
{
}
