#include "app/ImportDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "wxtext/WxText.h"
#include "wxtext/SpanishButtons.h"

namespace {

std::string Summary(const ImportPlan& plan)
{
    const std::size_t count = plan.codes.size();
    std::size_t doubted = 0;
    for (const PlannedCode& code : plan.codes)
        doubted += code.warnings.empty() ? 0 : 1;
    std::string text = count == 0 ? std::string(
                                        "No hay ning\xFAn c\xF3"
                                        "digo NEC para importar.")
                       : count == 1 ? "Se agregar\xE1 1 comando NEC (N" + plan.codes.front().row[1] + ")"
                                    : "Se agregar\xE1n " + std::to_string(count) + " comandos NEC (N" +
                                          plan.codes.front().row[1] + " a N" + plan.codes.back().row[1] + ")";
    if (count)
        text += doubted ? ", " + std::to_string(doubted) + " con aviso." : ".";
    if (!plan.refusals.empty())
        text += " " + std::to_string(plan.refusals.size()) + " no se importan.";
    if (!plan.skipped.empty())
        text += " " + std::to_string(plan.skipped.size()) +
                (plan.skipped.size() == 1 ? " ya estaba en el programa." : " ya estaban en el programa.");
    return text;
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : "; ") + text;
    return joined;
}

} // namespace

ImportDialog::ImportDialog(wxWindow* parent, const Rows& necRows, std::vector<SourceReading> sources)
    : wxDialog(parent, wxID_ANY,
               ToWx("Importar c\xF3"
                    "digos IR"),
               wxDefaultPosition, wxWindow::FromDIP(wxSize(960, 560), parent),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      necRows(necRows),
      sources(std::move(sources))
{
    summary = new wxStaticText(this, wxID_ANY, wxString());
    codes = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    const struct {
        const char* header;
        int width;
    } columns[] = {{"N\xFAmero", 70},
                   {"Etiqueta", 170},
                   {"C\xF3"
                    "digo NEC",
                    100},
                   {"Repetici\xF3n", 90},
                   {"Origen", 260},
                   {"Avisos", 400}};
    for (const auto& column : columns)
        codes->AppendColumn(ToWx(column.header), wxLIST_FORMAT_LEFT, column.width);
    refusals =
        new wxListCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(-1, 120)), wxLC_REPORT | wxLC_SINGLE_SEL);
    refusals->AppendColumn(ToWx("No se importa"), wxLIST_FORMAT_LEFT, 330);
    refusals->AppendColumn(ToWx("Motivo"), wxLIST_FORMAT_LEFT, 600);
    repair = new wxCheckBox(this, wxID_ANY,
                            ToWx("Corregir a NEC est\xE1ndar los c\xF3"
                                 "digos cuyo byte de comando no est\xE1 invertido"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(summary, 0, wxALL, 8);
    sizer->Add(codes, 3, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(refusals, 1, wxEXPAND | wxALL, 8);
    sizer->Add(repair, 0, wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, ToWx("&Importar")));
    buttons->AddButton(NewLabelledButton(this, wxID_CANCEL, ToWx("&Cancelar")));
    buttons->Realize();
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(sizer);
    repair->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Replan(); });
    Replan();
}

void ImportDialog::Replan()
{
    plan = PlanImport(necRows, sources, {repair->GetValue()});
    codes->Freeze();
    codes->DeleteAllItems();
    for (std::size_t i = 0; i < plan.codes.size(); ++i) {
        const PlannedCode& code = plan.codes[i];
        const long item = codes->InsertItem(static_cast<long>(i), ToWx(code.row[1]));
        codes->SetItem(item, 1, ToWx(code.row[0]));
        codes->SetItem(item, 2, ToWx(code.row[2]));
        codes->SetItem(item, 3, ToWx(code.row[3] + " " + code.row[4]));
        codes->SetItem(item, 4, ToWx(code.place));
        std::vector<std::string> notes = code.warnings;
        if (!code.repair.empty())
            notes.push_back("corregido: " + code.repair);
        codes->SetItem(item, 5, ToWx(Joined(notes)));
    }
    codes->Thaw();
    refusals->DeleteAllItems();
    // Codes already in the program are listed with the refusals: not added.
    long at = 0;
    for (const std::vector<Refusal>* list : {&plan.refusals, &plan.skipped})
        for (const Refusal& refusal : *list) {
            const long item = refusals->InsertItem(at++, ToWx(refusal.place));
            refusals->SetItem(item, 1, ToWx(refusal.reason));
        }
    summary->SetLabel(ToWx(Summary(plan)));
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Enable(!plan.codes.empty());
}
