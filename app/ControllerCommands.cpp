// The controller commands of the main window: read the program from the
// controller and write it into the controller. The operations run off the
// window's thread on the program as it was when they started, report their
// own failures, one message each, and their outcome in the status bar.
#include <wx/statusbr.h>

#include "app/BackgroundWork.h"
#include "app/ControllerPortSetting.h"
#include "app/DifferencesWindow.h"
#include "app/StatusMessages.h"
#include "app/UnsavedChangesQuestion.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "app/ReviewCommands.h"
#include "app/WriteQuestion.h"
#include "link/ControllerProxy.h"
#include "link/ControllerTexts.h"
#include "program/SintaxErrorException.h"
#include "wxtext/WxText.h"
#include "records/NewProgram.h"
#include "tables/Listas.h"
#include "tables/UndoHistory.h"

// Writing is not saving: the modified flags and the file name stay. The
// write erases the controller first, so the user is asked before.
void MyFrame::OnWriteToController(wxCommandEvent&)
{
    try {
        ValidateAll();
    } catch (const SintaxErrorException& error) {
        ShowMessage(error.what());
        return;
    }
    // Nothing is asked, nor sent, while a raw code cannot go.
    std::string unsendable;
    for (const std::string& message : BadRawCodesInTables())
        unsendable += message + "\n";
    if (!unsendable.empty()) {
        ShowMessage(unsendable + kNothingSentText);
        return;
    }
    const ProgramLines lines = CollectProgramLines(true);
    if (!ConfirmControllerWrite(WriteQuestionText(ProgramFileName(), lines.size(), WriteQuestionFindings())))
        return;
    RunControllerWork([&lines] { TheControllerProxy().WriteToController(lines); });
    RefreshTitleAndStatus();
}

// The program read comes from no file, so a later Save asks for a name,
// proposing the file that was open. Rows that match a row of the program
// that was open keep its labels.
void MyFrame::OnReadFromController(wxCommandEvent&)
{
    if (!OpenProgramMayBeDropped(*this))
        return;
    const ProgramLines open = CollectProgramLines(false);
    const std::string openName = ProgramFileName();
    ProgramLines lines;
    bool read = false;
    RunControllerWork([&] { read = TheControllerProxy().ReadFromController(lines); });
    if (!read)
        return;

    NewProgram program = ProgramFromController(lines, open);
    ReplaceAllTables(program);
    ResetEditHistory();
    SetAllModified(false);
    SetSuggestedFileName(GetCurrentFileName());
    SetCurrentFileName(wxString());
    const std::size_t carried = program.carriedLabelRows;
    if (carried > 0) {
        const std::string from = openName.empty() ? "del programa abierto" : "de " + openName;
        ShowStatusMessage(FromWx(GetStatusBar()->GetStatusText(0)) + ". Etiquetas " + from + " conservadas en " +
                          std::to_string(carried) + (carried == 1 ? " fila" : " filas"));
    }
}

// The open program stays as it is, whatever the controller holds.
void MyFrame::OnCompareWithController(wxCommandEvent&)
{
    CompareWithController(this);
}

// Every later operation goes through the chosen port; the next run too.
void MyFrame::OnControllerPort(wxCommandEvent&)
{
    ChooseControllerPort(this);
}
