#pragma once
// The macros of the program, the "M" records, with the legend of the step
// letters; "Probar" tries a macro.
#include "tables/RecordLista.h"

class ListaMacros : public RecordLista {
public:
    // Shows its kind's table of the document.
    ListaMacros(wxWindow* parent, ProgramDocument& document, int table);

    void TestRow(int row) override;
};
