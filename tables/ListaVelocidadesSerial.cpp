#include "tables/ListaVelocidadesSerial.h"

#include "records/SpeedRecords.h"

ListaVelocidadesSerial::ListaVelocidadesSerial(wxWindow* parent) : RecordLista(parent, SpeedRecords()) {}
