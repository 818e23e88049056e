#include "app/StatusMessages.h"

#include <deque>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "wxtext/ListWindowKeys.h"
#include "wxtext/WxText.h"

namespace {

// Enough for a working day; the oldest go first.
constexpr std::size_t kKeptMessages = 500;

std::deque<std::string>& History()
{
    static std::deque<std::string> messages;
    return messages;
}

} // namespace

void RememberMessage(const std::string& text)
{
    if (text.empty())
        return;
    History().push_front(text);
    if (History().size() > kKeptMessages)
        History().pop_back();
}

void ShowStatusMessage(const std::string& text)
{
    RememberMessage(text);
    // A text the line cuts shows whole on its tooltip (the status bar's own).
    if (MyFrame* frame = MainWindow())
        frame->SetStatusText(ToWx(text), 0);
}

void ClearStatusMessage()
{
    if (MyFrame* frame = MainWindow())
        frame->SetStatusText(wxString(), 0);
}

std::vector<std::string> SessionMessages()
{
    return {History().begin(), History().end()};
}

void ShowSessionMessages(wxWindow* parent)
{
    wxDialog dialog(parent, wxID_ANY, wxASCII_STR("Mensajes"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    wxArrayString lines;
    for (const std::string& message : SessionMessages()) {
        // One entry a message: its line breaks become spaces.
        wxString shown = ToWx(message);
        shown.Replace(wxASCII_STR("\n"), wxASCII_STR(" "));
        lines.Add(shown);
    }
    if (lines.empty())
        lines.Add(ToWx("No hay mensajes en esta sesi\xF3n."));
    auto* list = new wxListBox(&dialog, wxID_ANY, wxDefaultPosition, dialog.FromDIP(wxSize(720, 320)), lines,
                               wxLB_SINGLE | wxLB_HSCROLL);
    sizer->Add(list, 1, wxEXPAND | wxALL, 10);
    auto* close = new wxButton(&dialog, wxID_OK, wxASCII_STR("Cerrar"));
    close->SetDefault();
    sizer->Add(close, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    dialog.SetSizerAndFit(sizer);
    CloseOnEnterAndEscape(dialog, wxID_OK);
    dialog.CentreOnParent();
    dialog.ShowModal();
}
