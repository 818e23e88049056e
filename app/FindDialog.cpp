#include "app/FindDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "program/wx/WxText.h"
#include "tables/FindInTables.h"

hFindDialog::hFindDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxASCII_STR("Buscar"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_STATIC, wxASCII_STR("Texto:")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    text = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(240, -1), wxTE_PROCESS_ENTER);
    row->Add(text, 1, wxEXPAND);
    sizer->Add(row, 0, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kFindPreviousButtonId, wxASCII_STR("Anterior")), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, kFindNextButtonId, wxASCII_STR("Siguiente")), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxASCII_STR("Cerrar")), 0);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 10);
    status = new wxStaticText(this, wxID_STATIC, wxString());
    sizer->Add(status, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
    SetEscapeId(wxID_CANCEL);

    text->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Find(true); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Find(true); }, kFindNextButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Find(false); }, kFindPreviousButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); }, wxID_CANCEL);
}

bool hFindDialog::Find(bool forward)
{
    const std::string needle = FromWx(text->GetValue());
    const bool found = FindInTables(needle, forward);
    status->SetLabel(found || needle.empty() ? wxString() : ToWx("No se encontr\xF3 \"" + needle + "\""));
    return found;
}

wxString hFindDialog::Status() const
{
    return status->GetLabel();
}
