#include "app/EditCommands.h"

#include <vector>

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/CommandIds.h"
#include "app/FindDialog.h"
#include "wxtext/WxText.h"
#include "tables/CellInView.h"
#include "tables/FindInTables.h"
#include "tables/Lista.h"
#include "tables/Listas.h"
#include "tables/UndoHistory.h"
#include "records/RecordKind.h"

namespace {

// One "Buscar" window per main window, kept (hidden) once opened. It is a
// top-level child, which FindWindow does not look at.
hFindDialog& FindWindowOf(wxFrame& frame)
{
    for (wxWindow* child : frame.GetChildren())
        if (auto* found = dynamic_cast<hFindDialog*>(child))
            return *found;
    return *new hFindDialog(&frame);
}

void OpenFind(wxFrame& frame)
{
    hFindDialog& dialog = FindWindowOf(frame);
    dialog.Show();
    dialog.Raise();
    dialog.Text()->SetFocus();
    dialog.Text()->SelectAll();
}

// Next or previous with the text last searched; the window opens when there
// is none yet.
void FindAgain(wxFrame& frame, bool forward)
{
    hFindDialog& dialog = FindWindowOf(frame);
    if (dialog.Text()->GetValue().empty()) {
        OpenFind(frame);
        return;
    }
    dialog.Find(forward);
}

// The table the row commands of the menu act on: the one last worked in.
Lista* RowsTable()
{
    return CurrentTable();
}

} // namespace

wxMenu* BuildEditMenu()
{
    auto* menu = new wxMenu;
    menu->Append(wxID_UNDO, ToWx("&Deshacer\tCtrl+Z"), ToWx("Deshace el \xFAltimo cambio"));
    menu->Append(wxID_REDO, ToWx("&Rehacer\tCtrl+Y"), ToWx("Rehace el \xFAltimo cambio deshecho"));
    menu->AppendSeparator();
    // Ctrl+C and Ctrl+V work in the table itself; in the menu they would take
    // the keys from the text of a cell being edited.
    menu->Append(kCopyRowsCommand, ToWx("&Copiar filas"),
                 ToWx("Copia las filas elegidas como texto del programa (Ctrl+C en la tabla)"));
    menu->Append(kPasteRowsCommand, ToWx("&Pegar filas"),
                 ToWx("Pega debajo de la fila actual las filas copiadas (Ctrl+V en la tabla)"));
    menu->AppendSeparator();
    menu->Append(wxID_FIND, ToWx("&Buscar...\tCtrl+F"), ToWx("Busca un texto en todas las tablas"));
    menu->Append(kFindNextCommand, ToWx("Buscar &siguiente\tF3"), ToWx("Va a la siguiente celda con el texto"));
    menu->Append(kFindPreviousCommand, ToWx("Buscar &anterior\tShift+F3"), ToWx("Va a la celda anterior con el texto"));
    return menu;
}

wxMenu* BuildGoToMenu()
{
    auto* menu = new wxMenu;
    const std::vector<const RecordKind*>& kinds = AllRecordKinds();
    for (size_t i = 0; i < kinds.size(); ++i)
        menu->Append(kGoToFirstTableCommand + static_cast<int>(i),
                     ToWx(kinds[i]->Title() + "\tCtrl+" + std::to_string(i + 1)),
                     ToWx("Muestra la tabla " + kinds[i]->Title()));
    return menu;
}

void BindEditCommands(wxFrame& frame)
{
    frame.Bind(
        wxEVT_MENU, [](wxCommandEvent&) { UndoEdit(); }, wxID_UNDO);
    frame.Bind(
        wxEVT_MENU, [](wxCommandEvent&) { RedoEdit(); }, wxID_REDO);
    frame.Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(CanUndoEdit()); }, wxID_UNDO);
    frame.Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(CanRedoEdit()); }, wxID_REDO);
    frame.Bind(
        wxEVT_MENU,
        [](wxCommandEvent&) {
            if (Lista* table = RowsTable())
                table->CopyRows();
        },
        kCopyRowsCommand);
    frame.Bind(
        wxEVT_MENU,
        [](wxCommandEvent&) {
            if (Lista* table = RowsTable())
                table->PasteRows();
        },
        kPasteRowsCommand);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { OpenFind(frame); }, wxID_FIND);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { FindAgain(frame, true); }, kFindNextCommand);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { FindAgain(frame, false); }, kFindPreviousCommand);
    frame.Bind(
        wxEVT_MENU,
        [](wxCommandEvent& event) {
            const size_t index = static_cast<size_t>(event.GetId() - kGoToFirstTableCommand);
            if (index < Listas.size())
                ShowTable(*Listas[index]);
        },
        kGoToFirstTableCommand, kGoToFirstTableCommand + static_cast<int>(AllRecordKinds().size()) - 1);

    // The file commands' shortcuts of earlier versions keep working.
    wxAcceleratorEntry entries[] = {
        {wxACCEL_ALT, 'N', wxID_NEW},    {wxACCEL_ALT, 'M', kMergeCommand}, {wxACCEL_ALT, 'G', wxID_SAVE},
        {wxACCEL_ALT, 'C', wxID_SAVEAS}, {wxACCEL_ALT, 'X', wxID_EXIT},
    };
    frame.SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(entries)), entries));
}
