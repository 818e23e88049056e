/*
 * Reads the controller's program as background work and, when it differs from the open program,
 * shows the differences in a resizable read-only dialog. CompareWithController collects the open
 * program's lines before the read, compares them table by table with what was read, and passes the
 * text from DifferencesText to DifferencesWindow. That window joins the lines into one fixed-width
 * text box with a Cerrar button.
 */
#include "app/DifferencesWindow.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/BackgroundWork.h"
#include "app/MessageDialog.h"
#include "link/ControllerProxy.h"
#include "wxtext/ListWindowKeys.h"
#include "wxtext/SpanishButtons.h"
#include "wxtext/WxText.h"
#include "review/ProgramDifferences.h"
#include "tables/Listas.h"

namespace {

const char* const kWindowName = "DifferencesWindow";
const char* const kSameProgram = "El controlador tiene el mismo programa que el abierto.";

} // namespace

DifferencesWindow::DifferencesWindow(wxWindow* parent, const std::vector<std::string>& lines)
    : wxDialog(parent, wxID_ANY, ToWx("Diferencias con el controlador"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, kWindowName)
{
    // Each line, the last one included, ends in a newline.
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\n";
    text = new wxTextCtrl(this, wxID_ANY, ToWx(joined), wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    text->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE)));
    auto* close = NewLabelledButton(this, wxID_CLOSE, ToWx("&Cerrar"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                ToWx("Diferencias entre el programa abierto y el del controlador (las etiquetas "
                                     "no se comparan: el controlador no las guarda):")),
               0, wxALL, 8);
    sizer->Add(text, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(close, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(sizer);
    // The size is given in device-independent pixels, so it grows with the screen's scaling.
    SetSize(FromDIP(wxSize(900, 420)));
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });
    CloseOnEnterAndEscape(*this, wxID_CLOSE);
}

void CompareWithController(wxWindow* parent)
{
    // Taken before the read, so the comparison uses the program as it was when the command
    // started.
    const ProgramLines open = CollectProgramLines(true);
    ProgramLines read;
    bool done = false;
    RunControllerWork([&] { done = TheControllerProxy().ReadFromController(read); });
    if (!done)
        return;
    const std::vector<TableDifferences> differences = ProgramDifferences(open, read);
    // When there are no differences, a message replaces the window.
    if (differences.empty()) {
        ShowMessage(kSameProgram);
        return;
    }
    DifferencesWindow window(parent, DifferencesText(differences, "el programa abierto"));
    window.ShowModal();
}
