#pragma once
// The IR aliases of the program, the "A" records. "Aprender" makes the
// controller learn the code of an alias and copies it into the row.
#include "tables/RecordLista.h"

class ListaAliasIR : public RecordLista {
public:
    // Shows its kind's table of the document.
    ListaAliasIR(wxWindow* parent, ProgramDocument& document, int table);

    void OnButtonCell(int row, int col) override;
};
