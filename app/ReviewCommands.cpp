/*
 * Extends the already-built main window with review, IR-code import and export. It inserts three
 * menu items after "Mezclar", a toolbar tool after "Guardar", and a third status field for the
 * cell under each table's cursor. It also hooks each table's grid selection and change events, and
 * the delete-row button, which asks first when a deletion question applies. InstallReviewCommands
 * must run after the frame's menus, toolbar, status bar and tables exist; each step looks them up
 * and does nothing when one is absent.
 */
#include "app/ReviewCommands.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "app/CommandIds.h"
#include "app/ExportCommand.h"
#include "app/ImportCommand.h"
#include "app/MyFrame.h"
#include "app/ReviewWindow.h"
#include "app/TablesView.h"
#include "wxtext/WxText.h"
#include "resources/Resources.h"
#include "review/CellStatus.h"
#include "review/FindingsSummary.h"
#include "review/ProgramReview.h"
#include "tables/Lista.h"
#include "tables/Listas.h"
#include "wxtext/SpanishButtons.h"

namespace {

// The status bar's field for the cell under the cursor, after the frame's
// own two (outcomes, the controller's lasting warning).
const int kCellField = 2;

void AddCellField(MyFrame& frame)
{
    wxStatusBar* bar = frame.GetStatusBar();
    if (!bar)
        return;
    // The controller's warning is short and usually absent; an outcome such
    // as a learnt code with its address and command needs room.
    const int widths[] = {-3, -1, -3};
    // These widths last only until FitStatusFields replaces them with -2, the warning's width, and
    // -1.
    bar->SetFieldsCount(kCellField + 1, widths);
}

void AddMenuItems(MyFrame& frame)
{
    wxMenuBar* bar = frame.GetMenuBar();
    if (!bar)
        return;
    wxMenu* fileMenu = nullptr;
    size_t position = 0;
    // Finds both the "Mezclar" item and the menu that holds it.
    wxMenuItem* merge = bar->FindItem(kMergeCommand, &fileMenu);
    if (!merge || !fileMenu)
        return;
    fileMenu->FindChildItem(kMergeCommand, &position);
    // Positions +1 to +3 give the order Mezclar, Importar, Exportar, Revisar.
    fileMenu->Insert(position + 1, kImportIrCodesCommand,
                     ToWx("&Importar c\xF3"
                          "digos IR..."),
                     ToWx("Agrega comandos NEC desde archivos de c\xF3"
                          "digos de otras herramientas"));
    fileMenu->Insert(position + 2, kExportIrCodesCommand,
                     ToWx("E&xportar c\xF3"
                          "digos IR..."),
                     ToWx("Guarda los c\xF3"
                          "digos NEC del programa en un archivo de Flipper Zero (.ir)"));
    fileMenu->Insert(position + 3, kReviewProgramCommand, ToWx("Re&visar programa\tF7"),
                     ToWx("Busca en todo el programa lo que el controlador no har\xE1 como se espera"));
}

void AddTool(MyFrame& frame)
{
    wxToolBar* toolBar = frame.GetToolBar();
    if (!toolBar)
        return;
    // After "Guardar", before the controller's tools.
    const int position = toolBar->GetToolPos(wxID_SAVE);
    // Without a "Guardar" tool, the review tool goes first.
    toolBar->InsertTool(position == wxNOT_FOUND ? 0 : position + 1, kReviewProgramCommand, ToWx("Revisar"),
                        LoadResourceBitmap("review"), wxNullBitmap, wxITEM_NORMAL, ToWx("Revisar programa"),
                        ToWx("Busca en todo el programa lo que el controlador no har\xE1 como se espera"));
    toolBar->Realize();
}

int TableIndex(const Lista* table)
{
    for (std::size_t i = 0; i < Listas.size(); ++i)
        if (Listas[i] == table)
            return static_cast<int>(i);
    // -1 stands for a table that is not in the registry.
    return -1;
}

void ShowCellStatus(MyFrame& frame, const Lista* table, int row, int col)
{
    const std::string text = CellStatusText(CurrentProgramView(false), TableIndex(table), row, col);
    // Nothing is written until the third field exists.
    if (frame.GetStatusBar() && frame.GetStatusBar()->GetFieldsCount() > kCellField)
        frame.SetStatusText(ToWx(text), kCellField);
}

// Asks before "Eliminar" deletes rows that macros or buttons use; the
// table's own handler, bound earlier, runs only when this one lets it.
void OnDeleteRows(Lista* table, wxCommandEvent& event)
{
    const std::vector<int> rows = table->RowsOfSelectedCells();
    const std::string question = DeletionQuestion(CurrentProgramView(), TableIndex(table), rows);
    if (!question.empty() && !AskYesNo(table, ToWx(question), ToWx("Eliminar"), wxICON_WARNING))
        return;
    // Skipping lets the table's own handler delete the rows; returning without it cancels the
    // deletion.
    event.Skip();
}

void WatchTables(MyFrame& frame)
{
    for (Lista* table : Listas) {
        wxGrid* grid = table->GetGrid();
        // On selection the cursor has not moved yet, so the event's row and column are used. The
        // frame is captured by reference, which holds because the tables die with the frame's
        // column.
        grid->Bind(wxEVT_GRID_SELECT_CELL, [&frame, table](wxGridEvent& event) {
            ShowCellStatus(frame, table, event.GetRow(), event.GetCol());
            event.Skip();
        });
        grid->Bind(wxEVT_GRID_CELL_CHANGED, [&frame, table, grid](wxGridEvent& event) {
            // After a change, the cursor row and column still name the edited cell.
            event.Skip();
            ShowCellStatus(frame, table, grid->GetGridCursorRow(), grid->GetGridCursorCol());
        });
        table->Bind(
            wxEVT_BUTTON, [table](wxCommandEvent& event) { OnDeleteRows(table, event); }, kDeleteRowButtonId);
    }
}

} // namespace

void InstallReviewCommands(MyFrame& frame)
{
    AddMenuItems(frame);
    AddTool(frame);
    AddCellField(frame);
    // Applies the three-field widths now that the cell field exists.
    frame.FitStatusFields();
    WatchTables(frame);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { ReviewWindow::ShowFor(&frame); }, kReviewProgramCommand);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { RunImportCommand(frame); }, kImportIrCodesCommand);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { RunExportCommand(frame); }, kExportIrCodesCommand);
}

std::vector<std::string> WriteQuestionFindings()
{
    // The same view feeds both the review and the warning lines drawn from it.
    const ProgramView program = CurrentProgramView();
    return WriteWarningLines(program, ReviewProgram(program));
}
