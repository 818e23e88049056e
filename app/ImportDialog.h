#pragma once
// The preview of an import of infrared codes: every code that will become a
// NEC command (number, label, code, repeat option, where it comes from and
// any warning), everything refused with the reason, and the choice to repair
// converted codes to standard NEC. Nothing changes until "Importar".
#include <vector>

#include <wx/dialog.h>

#include "irimport/CodeImport.h"

class wxCheckBox;
class wxListCtrl;
class wxStaticText;

class ImportDialog : public wxDialog {
public:
    ImportDialog(wxWindow* parent, const Rows& necRows, std::vector<SourceReading> sources);

    // The plan as the dialog shows it now (with or without repair).
    const ImportPlan& Plan() const { return plan; }
    wxCheckBox* RepairBox() const { return repair; }
    wxListCtrl* CodeList() const { return codes; }
    wxListCtrl* RefusalList() const { return refusals; }

    // Plans again with the repair choice as the box shows it.
    void Replan();

private:
    Rows necRows;
    std::vector<SourceReading> sources;
    ImportPlan plan;
    wxStaticText* summary = nullptr;
    wxListCtrl* codes = nullptr;
    wxListCtrl* refusals = nullptr;
    wxCheckBox* repair = nullptr;
};
