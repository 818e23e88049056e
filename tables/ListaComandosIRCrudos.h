#pragma once
// The raw IR commands of the program, the "C" records. The grid shows label
// and number; the raw code of each row is a field of the row the grid does
// not show. "Probar" tries a command; "Aprender" makes the controller learn a
// raw code and reads it back into the row.
#include <string>
#include <vector>

#include "tables/RecordLista.h"

class ListaComandosIRCrudos : public RecordLista {
public:
    // Shows its kind's table of the document.
    ListaComandosIRCrudos(wxWindow* parent, ProgramDocument& document, int table);

    void TestRow(int row) override;
    void OnButtonCell(int row, int col) override;

    // Each row's raw code, in row order.
    std::vector<std::string> RawCodes() const;
};
