// The file commands of the main window: New, Open, Merge, Save, Save As, and
// opening the file named on the command line.
#include "app/FileCommands.h"

#include <optional>

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/filename.h>

#include "app/FileQuestions.h"
#include "app/FileSystemName.h"
#include "app/MainWindow.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "app/StatusMessages.h"
#include "app/UnsavedChangesQuestion.h"
#include "app/UserFolders.h"
#include "program/AtomicFile.h"
#include "program/FileStamp.h"
#include "program/FileTexts.h"
#include "program/ProgramFile.h"
#include "program/SintaxErrorException.h"
#include "wxtext/WxText.h"
#include "records/NewProgram.h"
#include "records/RowNumbers.h"
#include "records/RawIrRecords.h"
#include "tables/Listas.h"
#include "tables/UndoHistory.h"
#include "wxtext/SpanishButtons.h"

namespace {

const char* const kDialogMessage = "Seleccione el archivo";
const char* const kProgramWildcard = "Programas IR (*.zolp)|*.zolp";
constexpr long kOpenDialogStyle = wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_CHANGE_DIR;
// The question before replacing a file is the program's own (Spanish, and
// asked also when ".zolp" was added to the name typed).
constexpr long kSaveDialogStyle = wxFD_SAVE | wxFD_CHANGE_DIR;

const char* const kChangedOnDiskQuestion =
    "El archivo cambi\xF3 en el disco despu\xE9s de abrirlo o guardarlo. \xBF"
    "Desea reemplazarlo?";

// The file the tables were last read from or written to, as it was then.
struct KnownFile {
    std::string path;
    FileStamp stamp;
};

KnownFile& LastFile()
{
    static KnownFile file;
    return file;
}

void RememberFile(const std::string& path)
{
    LastFile() = {path, StampOf(path)};
}

// True unless the file changed on disk since the tables last met it and the
// user does not want it replaced.
bool MayReplace(const std::string& path)
{
    if (LastFile().path != path || StampOf(path) == LastFile().stamp)
        return true;
    return AskYesNo(MainWindow(), ToWx(kChangedOnDiskQuestion), wxASCII_STR("ATENCION"), wxICON_QUESTION);
}

// One message of UTF-8 lines, when there are any.
void ShowUtf8Lines(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    ShowWxMessage(wxString::FromUTF8(text.data(), text.size()));
}

// The path chosen in a file dialog; nothing when it was not closed with OK.
// A proposed path fills the dialog's folder and name.
std::optional<wxString> ChooseProgramFile(wxWindow* parent, long style, const wxString& proposed = wxString())
{
    const wxFileName proposal(proposed);
    wxFileDialog dialog(parent, ToWx(kDialogMessage), proposal.GetPath(), proposal.GetFullName(),
                        ToWx(kProgramWildcard), style);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath();
}

// Where Abrir starts: the open file's folder, else the user's programs
// folder when there is one (the toolkit's own choice otherwise).
wxString OpenDialogStart(const MyFrame& frame)
{
    if (!frame.GetCurrentFileName().empty())
        return wxFileName(frame.GetCurrentFileName()).GetPathWithSep();
    const wxString programs = UserProgramsFolder();
    return wxFileName::DirExists(programs) ? wxFileName(programs, wxString()).GetPathWithSep() : wxString();
}

// What Guardar como proposes: the program's own name and folder (for a
// program read from the controller, the file that was open), and for a new
// program the user's programs folder.
wxString SaveDialogProposal(const MyFrame& frame)
{
    if (!frame.GetSuggestedFileName().empty())
        return frame.GetSuggestedFileName();
    if (!frame.GetCurrentFileName().empty())
        return frame.GetCurrentFileName();
    const wxString programs = UserProgramsFolder();
    return wxFileName::DirExists(programs) ? wxFileName(programs, wxString()).GetPathWithSep() : wxString();
}

// After a failed save the same name is proposed in the user's programs
// folder, which the user may write (the failed one may not be writable).
wxString ProposalAfterFailure(const wxString& failedPath)
{
    const wxString programs = UserProgramsFolder();
    if (programs.empty() || !wxFileName::DirExists(programs))
        return failedPath;
    return wxFileName(programs, wxFileName(failedPath).GetFullName()).GetFullPath();
}

// Names the file and why it was not written; true when the user takes the
// way out, "Guardar como".
bool AskToSaveElsewhere(wxWindow* parent, const wxString& path, const WriteFailure& failure)
{
    const wxString text = ToWx(kSaveFailedLead) + wxASCII_STR("\n") + path + wxASCII_STR("\n") +
                          ToWx(WriteFailureText(failure)) + wxASCII_STR("\n\n") + ToWx(kSaveElsewhereHint);
    wxMessageDialog question(parent, text, wxASCII_STR("Zentrola"), wxYES_NO | wxYES_DEFAULT | wxICON_ERROR);
    question.SetYesNoLabels(wxASCII_STR("Guardar como..."), wxASCII_STR("Cancelar"));
    return question.ShowModal() == wxID_YES;
}

// Rows kept as they are although the controller cannot take them.
void TellBadRawCodes()
{
    std::string text;
    for (const std::string& message : BadRawCodesInTables())
        text += message + "\n";
    if (!text.empty())
        ShowMessage(text + kSavedWithBadRawCodes);
}

bool SaveProgram(MyFrame& frame, bool ask, const wxString& proposal)
{
    try {
        ValidateAll();
    } catch (const SintaxErrorException& error) {
        ShowMessage(error.what());
        return false;
    }
    const std::vector<std::string> warnings = SharedNumberWarnings();
    if (!warnings.empty()) {
        std::string text;
        for (const std::string& warning : warnings)
            text += (text.empty() ? "" : "\n") + warning;
        ShowMessage(text);
    }
    bool chosenNow = false;
    if (ask || frame.GetCurrentFileName().empty()) {
        std::optional<wxString> path =
            ChooseProgramFile(&frame, kSaveDialogStyle, proposal.empty() ? SaveDialogProposal(frame) : proposal);
        if (!path)
            return false;
        path = WithProgramExtension(*path);
        if (wxFileName::FileExists(*path) && !ConfirmReplaceFile(&frame, *path))
            return false;
        frame.SetCurrentFileName(*path);
        chosenNow = true; // the dialog asked before replacing a file
        frame.SetSuggestedFileName(wxString());
    }
    const wxString path = frame.GetCurrentFileName();
    const std::string fileName = FileSystemName(path);
    WriteFailure failure;
    if (IsNotRegularFile(fileName))
        failure = {WriteCause::NotRegularFile, 0};
    else if (IsReadOnlyFile(fileName))
        failure = {WriteCause::ReadOnlyFile, 0};
    else if (!chosenNow && !MayReplace(fileName))
        return false;
    else if (WriteProgramText(fileName, CollectProgramText(), &failure)) {
        RememberFile(fileName);
        frame.RememberRecentFile(path);
        SetAllModified(false);
        TellBadRawCodes();
        return true;
    }
    return AskToSaveElsewhere(&frame, path, failure) && SaveProgram(frame, true, ProposalAfterFailure(path));
}

} // namespace

bool SaveOpenProgram(MyFrame& frame, bool alwaysAsk)
{
    return SaveProgram(frame, alwaysAsk, wxString());
}

bool OpenProgramFile(MyFrame& frame)
{
    const std::string fileName = FileSystemName(frame.GetCurrentFileName());
    const FileStamp before = StampOf(fileName);
    NewProgram program;
    if (!ProgramFromFile(fileName, program)) {
        frame.SetCurrentFileName(wxString());
        return false;
    }
    LastFile() = {fileName, before};
    frame.RememberRecentFile(frame.GetCurrentFileName());
    if (program.convertedFromUtf8)
        ShowMessage(kConvertedFromUtf8);
    ShowUtf8Lines(program.unencodable);
    ReplaceAllTables(program);
    ResetEditHistory();
    // Saving would leave out the lines the tables could not take.
    SetAllModified(program.LostLines());
    return true;
}

bool MergeProgramFile(const wxString& fileName)
{
    ProgramLines lines;
    ProgramFileNotes notes;
    if (!ReadProgramFile(FileSystemName(fileName), lines, notes)) {
        ShowMessage(kFileReadError);
        return false;
    }
    if (notes.convertedFromUtf8)
        ShowMessage(kConvertedFromUtf8);
    ShowUtf8Lines(notes.unencodable);
    std::vector<Renumbered> renumbered;
    {
        UndoStep step;
        renumbered = MergeAllFromProgram(lines, notes.fileLines);
    }
    SetAllModified(true);
    if (!renumbered.empty()) {
        std::vector<std::string> lines{kRenumberedHeading};
        const std::string name(fileName.utf8_str());
        for (const Renumbered& row : renumbered)
            lines.push_back(RenumberedText(row, name));
        ShowUtf8Lines(lines);
    }
    return true;
}

// Runs while the window is being built, before it is shown: a failure is
// told once the window stands.
void MyFrame::OpenStartupFile()
{
    if (!OpenProgramFile(*this))
        CallAfter([] { ShowMessage(kFileReadError); });
}

void MyFrame::OnNew(wxCommandEvent&)
{
    if (!OpenProgramMayBeDropped(*this))
        return;
    ClearStatusMessage();
    ClearAllRows();
    ResetEditHistory();
    SetAllModified(false);
    SetSuggestedFileName(wxString());
    SetCurrentFileName(wxString());
}

void MyFrame::OnOpen(wxCommandEvent&)
{
    if (!OpenProgramMayBeDropped(*this))
        return;
    const std::optional<wxString> path = ChooseProgramFile(this, kOpenDialogStyle, OpenDialogStart(*this));
    if (!path)
        return;
    ClearStatusMessage();
    SetSuggestedFileName(wxString());
    SetCurrentFileName(*path);
    if (!OpenProgramFile(*this))
        ShowMessage(kFileReadError);
}

void MyFrame::OnMerge(wxCommandEvent&)
{
    const std::optional<wxString> path = ChooseProgramFile(this, kOpenDialogStyle);
    if (!path)
        return;
    MergeProgramFile(*path);
}

void MyFrame::OnSave(wxCommandEvent&)
{
    SaveOpenProgram(*this, false);
}

void MyFrame::OnSaveAs(wxCommandEvent&)
{
    SaveOpenProgram(*this, true);
}
