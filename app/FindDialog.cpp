#include "app/FindDialog.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wxtext/WxText.h"
#include "tables/FindInTables.h"
#include "tables/Lista.h"

namespace {

// The cell under the grid's cursor, in screen coordinates; empty when the
// grid has no cursor.
wxRect CursorCellOnScreen(wxGrid& grid)
{
    const int row = grid.GetGridCursorRow(), col = grid.GetGridCursorCol();
    if (row < 0 || col < 0)
        return {};
    wxRect cell = grid.CellToRect(row, col);
    cell.SetPosition(grid.GetGridWindow()->ClientToScreen(grid.CalcScrolledPosition(cell.GetPosition())));
    return cell;
}

} // namespace

hFindDialog::hFindDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxASCII_STR("Buscar"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_STATIC, wxASCII_STR("Texto:")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    text = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(240, -1)), wxTE_PROCESS_ENTER);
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

    // Enter is taken before the text control turns it into an event of its
    // own, so that Shift+Enter can go backwards.
    Bind(wxEVT_CHAR_HOOK, &hFindDialog::OnKey, this);
    text->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Find(true); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Find(true); }, kFindNextButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Find(false); }, kFindPreviousButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { CloseOnHit(); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseOnHit(); });
}

void hFindDialog::OnKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && wxWindow::FindFocus() == text) {
        Find(!event.ShiftDown());
        return;
    }
    if (key == WXK_ESCAPE) {
        CloseOnHit();
        return;
    }
    event.Skip();
}

bool hFindDialog::Find(bool forward)
{
    const std::string needle = FromWx(text->GetValue());
    const bool found = FindInTables(needle, forward);
    status->SetLabel(found || needle.empty() ? wxString() : ToWx("No se encontr\xF3 \"" + needle + "\""));
    if (found && IsShown()) {
        MoveClearOfCursorCell();
        Raise();
        text->SetFocus();
    }
    return found;
}

void hFindDialog::MoveClearOfCursorCell()
{
    Lista* table = CurrentTable();
    if (!table)
        return;
    wxRect cell = CursorCellOnScreen(*table->GetGrid());
    if (cell.IsEmpty())
        return;
    cell.Inflate(8);
    const wxRect box = GetScreenRect();
    if (!box.Intersects(cell))
        return;
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    wxPoint to(box.x, cell.GetBottom() + 1);
    if (to.y + box.height > area.GetBottom())
        to.y = cell.GetTop() - box.height;
    if (to.y < area.GetTop()) { // neither below nor above: beside it
        to.y = box.y;
        to.x = cell.GetRight() + 1;
        if (to.x + box.width > area.GetRight())
            to.x = cell.GetLeft() - box.width;
    }
    Move(to);
}

void hFindDialog::CloseOnHit()
{
    Hide();
    if (Lista* table = CurrentTable())
        table->GetGrid()->SetFocus();
}

wxString hFindDialog::Status() const
{
    return status->GetLabel();
}
