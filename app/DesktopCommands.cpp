// What the desktop hands the main window: files dropped on it, files chosen
// from the recent files of "Archivo", and files sent by a later editor.
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "app/FileCommands.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "app/RecentFiles.h"
#include "app/StatusMessages.h"
#include "app/UnsavedChangesQuestion.h"
#include "program/FileTexts.h"
#include "wxtext/WxText.h"
#include "tables/Listas.h"

namespace {

const char* const kDropQuestion = "\xBFQu\xE9 desea hacer con el archivo ";
const char* const kDropChoices =
    "?\n\nAbrir: reemplaza el programa abierto.\n"
    "Mezclar: a\xF1"
    "ade sus comandos al programa abierto.";
const char* const kOneFileAtATime = "Suelte un solo archivo cada vez.";
const char* const kRecentFileGone = "El archivo ya no existe y se quita de la lista de archivos recientes:\n";

enum class DropChoice { Open, Merge, Cancel };

DropChoice AskOpenOrMerge(wxWindow* parent, const wxString& path)
{
    // The text is the question, the file's name without its folder, then the two choices.
    const wxString text = ToWx(kDropQuestion) + wxFileName(path).GetFullName() + ToWx(kDropChoices);
    wxMessageDialog question(parent, text, wxASCII_STR("Zentrola"),
                             wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_QUESTION);
    question.SetYesNoCancelLabels(wxASCII_STR("Abrir"), wxASCII_STR("Mezclar"), wxASCII_STR("Cancelar"));
    // Yes gives Open and No gives Merge. Cancel and closing the box both give Cancel.
    switch (question.ShowModal()) {
    case wxID_YES:
        return DropChoice::Open;
    case wxID_NO:
        return DropChoice::Merge;
    default:
        return DropChoice::Cancel;
    }
}

} // namespace

bool ProgramDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files)
{
    // Answered after the drop has ended: the desktop waits for this return.
    const wxArrayString dropped = files;
    MyFrame* target = &frame;
    // The list is copied into the queued call because `files` is only a reference, valid until
    // this returns.
    target->CallAfter([target, dropped] { target->OpenDroppedFiles(dropped); });
    return true;
}

void MyFrame::OpenDroppedFiles(const wxArrayString& files)
{
    // No file or several files give the same message, and nothing is opened.
    if (files.size() != 1) {
        ShowMessage(kOneFileAtATime);
        return;
    }
    const wxString& path = files[0];
    // With no program open there is nothing to merge into.
    if (GetCurrentFileName().empty() && !AnyModified()) {
        OpenNamedFile(path);
        return;
    }
    // An untitled program that has been edited still gets the question, since there is something
    // to merge into.
    switch (AskOpenOrMerge(this, path)) {
    case DropChoice::Open:
        OpenNamedFile(path);
        break;
    case DropChoice::Merge:
        MergeProgramFile(path);
        break;
    case DropChoice::Cancel:
        break;
    }
}

void MyFrame::OpenNamedFile(const wxString& path)
{
    // The unsaved-changes check comes first, so a refusal leaves the file name and the status as
    // they were.
    if (!OpenProgramMayBeDropped(*this))
        return;
    ClearStatusMessage();
    // Any suggested name left by a controller read is cleared, and the path becomes the current
    // file name before OpenProgramFile is called.
    SetSuggestedFileName(wxString());
    SetCurrentFileName(path);
    if (!OpenProgramFile(*this))
        ShowMessage(kFileReadError);
}

void MyFrame::OpenForwardedFile(const wxString& path)
{
    // The window is restored and raised first, so the user sees it even when the path is empty or
    // the open asks a question.
    if (IsIconized())
        Iconize(false);
    Raise();
    if (!path.empty())
        OpenNamedFile(path);
}

void MyFrame::RememberRecentFile(const wxString& path)
{
    // Without a recent-files list the path is simply not remembered.
    if (recentFiles)
        recentFiles->Add(path);
}

void MyFrame::OnRecentFile(wxCommandEvent& event)
{
    // An identifier the list does not know gives an empty path, and nothing happens.
    const wxString path = recentFiles ? recentFiles->FileOf(event.GetId()) : wxString();
    if (path.empty())
        return;
    // A file that no longer exists is taken off the list before the message, so it is not offered
    // again.
    if (!wxFileName::FileExists(path)) {
        recentFiles->Remove(path);
        ShowWxMessage(ToWx(kRecentFileGone) + path);
        return;
    }
    OpenNamedFile(path);
}
