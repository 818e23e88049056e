#pragma once
// The buttons of the program, the "B" records; "Probar" tries a button.
#include "tables/RecordLista.h"

class ListaBotones : public RecordLista {
public:
    // Shows its kind's table of the document.
    ListaBotones(wxWindow* parent, ProgramDocument& document, int table);

    void TestRow(int row) override;
};
