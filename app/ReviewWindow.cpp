#include "app/ReviewWindow.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/MyFrame.h"
#include "app/TablesView.h"
#include "wxtext/WxText.h"
#include "review/FindingsSummary.h"
#include "review/ProgramReview.h"
#include "wxtext/SpanishButtons.h"

namespace {

const char* const kWindowName = "ReviewWindow";
// Room for the title line and some eight findings; the tables keep the rest.
const int kPaneHeight = 220;

} // namespace

ReviewWindow::ReviewWindow(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxWindow::FromDIP(wxSize(-1, kPaneHeight), parent),
              wxTAB_TRAVERSAL | wxBORDER_THEME, kWindowName)
{
    auto* title = new wxStaticText(this, wxID_ANY, ToWx("Revisar programa:"));
    title->SetFont(title->GetFont().Bold());
    summary = new wxStaticText(this, wxID_ANY, wxString());
    list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    list->AppendColumn(ToWx("Gravedad"), wxLIST_FORMAT_LEFT, 80);
    list->AppendColumn(ToWx("Lugar"), wxLIST_FORMAT_LEFT, 300);
    list->AppendColumn(ToWx("Qu\xE9 pasa y qu\xE9 hacer"), wxLIST_FORMAT_LEFT, 900);
    auto* again = new wxButton(this, wxID_REFRESH, ToWx("Revisar de &nuevo"));
    auto* close = NewLabelledButton(this, wxID_CLOSE, ToWx("&Cerrar"));
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(title, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    top->Add(summary, 1, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    top->Add(again, 0, wxRIGHT, 8);
    top->Add(close);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 0, wxEXPAND | wxALL, 6);
    sizer->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(sizer);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &ReviewWindow::OnActivated, this);
    again->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Review(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            Close();
        else
            event.Skip();
    });
}

void ReviewWindow::Close()
{
    Hide();
    if (GetParent())
        GetParent()->Layout();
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
    // The message column as wide as its longest text: every message whole,
    // the list scrolls sideways when needed.
    if (!findings.empty()) {
        list->SetColumnWidth(1, wxLIST_AUTOSIZE);
        list->SetColumnWidth(2, wxLIST_AUTOSIZE);
    }
    list->Thaw();
    summary->SetLabel(ToWx(FindingsSummary(findings)));
}

ReviewWindow* ReviewWindow::ShowFor(MyFrame* frame)
{
    auto* window = dynamic_cast<ReviewWindow*>(wxWindow::FindWindowByName(kWindowName, frame));
    if (!window) {
        window = new ReviewWindow(frame);
        frame->AddFootPane(window);
    }
    window->Review();
    window->Show();
    frame->Layout();
    window->List()->SetFocus();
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
