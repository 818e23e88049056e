#pragma once
// The serial commands of the program, the "S" records; "Probar" tries one.
#include "tables/RecordLista.h"

class ListaComandosSerial : public RecordLista {
public:
    // Shows its kind's table of the document.
    ListaComandosSerial(wxWindow* parent, ProgramDocument& document, int table);

    void TestRow(int row) override;
};
