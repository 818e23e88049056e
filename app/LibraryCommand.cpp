#include "app/LibraryCommand.h"

#include <wx/menu.h>
#include <wx/toolbar.h>

#include "app/CommandIds.h"
#include "app/LibraryWindow.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "library/LibraryErrors.h"
#include "wxtext/WxText.h"
#include "resources/Resources.h"

namespace {

const char* const kLibraryHelp =
    "Busca c\xF3"
    "digos de remotos por marca, aparato y modelo, los prueba en el aparato y "
    "los agrega al programa";

void AddMenuItem(MyFrame& frame)
{
    wxMenuBar* bar = frame.GetMenuBar();
    wxMenu* fileMenu = nullptr;
    if (!bar || !bar->FindItem(kExportIrCodesCommand, &fileMenu) || !fileMenu)
        return;
    size_t position = 0;
    fileMenu->FindChildItem(kExportIrCodesCommand, &position);
    fileMenu->Insert(position + 1, kCodeLibraryCommand,
                     ToWx("&Biblioteca de c\xF3"
                          "digos...\tCtrl+B"),
                     ToWx(kLibraryHelp));
}

void AddTool(MyFrame& frame)
{
    wxToolBar* toolBar = frame.GetToolBar();
    if (!toolBar)
        return;
    const int after = toolBar->GetToolPos(kReviewProgramCommand);
    toolBar->InsertTool(after == wxNOT_FOUND ? 0 : after + 1, kCodeLibraryCommand, ToWx("Biblioteca"),
                        LoadResourceBitmap("library"), wxNullBitmap, wxITEM_NORMAL,
                        ToWx("Biblioteca de c\xF3"
                             "digos"),
                        ToWx(kLibraryHelp));
    toolBar->Realize();
}

} // namespace

void ShowCodeLibrary(MyFrame& frame)
{
    try {
        CodeLibrary& library = EditorCodeLibrary();
        LibraryWindow window(frame, library);
        window.CentreOnParent();
        window.ShowModal();
    } catch (const LibraryFileError& error) {
        ShowMessage(error.what());
    }
}

void InstallLibraryCommand(MyFrame& frame)
{
    AddMenuItem(frame);
    AddTool(frame);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { ShowCodeLibrary(frame); }, kCodeLibraryCommand);
}
