#include "app/EditCommands.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include "program/wx/WxText.h"
#include "tables/UndoHistory.h"

wxMenu* BuildEditMenu() {
    auto* menu = new wxMenu;
    menu->Append(wxID_UNDO, ToWx("&Deshacer\tCtrl+Z"), ToWx("Deshace el \xFAltimo cambio"));
    menu->Append(wxID_REDO, ToWx("&Rehacer\tCtrl+Y"), ToWx("Rehace el \xFAltimo cambio deshecho"));
    return menu;
}

void BindEditCommands(wxFrame& frame) {
    frame.Bind(wxEVT_MENU, [](wxCommandEvent&) { UndoEdit(); }, wxID_UNDO);
    frame.Bind(wxEVT_MENU, [](wxCommandEvent&) { RedoEdit(); }, wxID_REDO);
    frame.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(CanUndoEdit()); }, wxID_UNDO);
    frame.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(CanRedoEdit()); }, wxID_REDO);
}
