#include "tables/BadLinesDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "program/FileTexts.h"
#include "wxtext/ShellServices.h"
#include "wxtext/WxText.h"
#include "wxtext/ListWindowKeys.h"
#include "wxtext/SpanishButtons.h"

hBadLinesDialog::hBadLinesDialog(wxWindow* parent, const std::vector<std::string>& report)
    : wxDialog(parent, wxID_ANY, wxASCII_STR("Zentrola"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    std::string text;
    for (const std::string& line : report)
        text += line + "\n";
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_STATIC, ToWx(kBadLinesHeading)), 0, wxALL, 10);
    list = new wxTextCtrl(this, wxID_ANY, ToWx(text), wxDefaultPosition, FromDIP(wxSize(560, 240)),
                          wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
    sizer->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->Add(NewLabelledButton(this, wxID_OK, wxASCII_STR("Aceptar")), 0, wxALIGN_CENTRE | wxALL, 10);
    SetSizerAndFit(sizer);
    CloseOnEnterAndEscape(*this, wxID_OK);
}

wxString hBadLinesDialog::ListText() const
{
    return list->GetValue();
}

void ShowBadLines(const std::vector<std::string>& report)
{
    if (report.empty())
        return;
    hBadLinesDialog dialog(DialogParent(), report);
    if (!DialogParent())
        dialog.CentreOnScreen();
    dialog.ShowModal();
}
