#include "app/ReviewWindow.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/TablesView.h"
#include "program/wx/WxText.h"
#include "review/FindingsSummary.h"
#include "review/ProgramReview.h"
#include "program/wx/SpanishButtons.h"

namespace {

const char* const kWindowName = "ReviewWindow";

} // namespace

ReviewWindow::ReviewWindow(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, ToWx("Revisar programa"), wxDefaultPosition, wxSize(900, 420),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, kWindowName)
{
    summary = new wxStaticText(this, wxID_ANY, wxString());
    list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    list->AppendColumn(ToWx("Gravedad"), wxLIST_FORMAT_LEFT, 80);
    list->AppendColumn(ToWx("Lugar"), wxLIST_FORMAT_LEFT, 300);
    list->AppendColumn(ToWx("Qu\xE9 pasa y qu\xE9 hacer"), wxLIST_FORMAT_LEFT, 900);
    auto* again = new wxButton(this, wxID_REFRESH, ToWx("Revisar de &nuevo"));
    auto* close = NewLabelledButton(this, wxID_CLOSE, ToWx("&Cerrar"));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(again, 0, wxRIGHT, 8);
    buttons->Add(close);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(summary, 0, wxALL, 8);
    sizer->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(sizer);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &ReviewWindow::OnActivated, this);
    again->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Review(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); });
    SetEscapeId(wxID_CLOSE);
}

void ReviewWindow::Review()
{
    const ProgramView program = CurrentProgramView();
    findings = ReviewProgram(program);
    list->Freeze();
    list->DeleteAllItems();
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& finding = findings[i];
        const long item = list->InsertItem(static_cast<long>(i), ToWx(SeverityWord(finding.severity)));
        list->SetItem(item, 1, ToWx(FindingPlace(program, finding)));
        list->SetItem(item, 2, ToWx(finding.message));
    }
    list->Thaw();
    summary->SetLabel(ToWx(FindingsSummary(findings)));
}

ReviewWindow* ReviewWindow::ShowFor(wxWindow* parent)
{
    auto* window = dynamic_cast<ReviewWindow*>(wxWindow::FindWindowByName(kWindowName, parent));
    if (!window)
        window = new ReviewWindow(parent);
    window->Review();
    window->Show();
    window->Raise();
    return window;
}

void ReviewWindow::OnActivated(wxListEvent& event)
{
    const long item = event.GetIndex();
    if (item < 0 || item >= static_cast<long>(findings.size()))
        return;
    const Finding& finding = findings[static_cast<std::size_t>(item)];
    GoToCell(finding.table, finding.row, finding.column);
}
