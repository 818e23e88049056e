#pragma once
// The main window: menus, a vertical toolbar, a two-field status bar and one
// scrolling column that stacks every table editor of the registry. It owns the
// open program's document, which the tables show.
#include <memory>
#include <string>

#include <wx/dnd.h>
#include <wx/frame.h>

#include "records/ProgramDocument.h"

class RecentFiles;
class wxScrolledWindow;
class MyFrame;

// Program files dropped on the main window.
class ProgramDropTarget : public wxFileDropTarget {
public:
    explicit ProgramDropTarget(MyFrame& frame) : frame(frame) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    MyFrame& frame;
};

class MyFrame : public wxFrame {
public:
    MyFrame(const wxString& title, const wxString& startupFile);
    ~MyFrame() override;

    // The program file the tables belong to; empty for none.
    const wxString& GetCurrentFileName() const { return currentFileName; }
    void SetCurrentFileName(const wxString& name);
    // The file name a save dialog proposes while the program has none: the
    // file that was open when the program was read from the controller.
    const wxString& GetSuggestedFileName() const { return suggestedFileName; }
    void SetSuggestedFileName(const wxString& name) { suggestedFileName = name; }
    // The current file's name without its folder (Windows-1252); empty for none.
    std::string ProgramFileName() const;

    // Shows the file name and the modified mark in the title, and in the
    // status bar's second field what a failed write left in the controller.
    // Runs whenever the window is idle; commands call it to show at once.
    void RefreshTitleAndStatus();
    // A pane below the tables (the review), taking its own height from them.
    void AddFootPane(wxWindow* pane);
    // Sizes the status bar's fields to what they show.
    void FitStatusFields();

    wxScrolledWindow* GetColumn() const { return column; }

    // Opens the file as Abrir does, asking first about unsaved changes.
    void OpenNamedFile(const wxString& path);
    // Files dropped on the window: one file opens, or, while a program is
    // open, is opened or merged as the user chooses ("Abrir" / "Mezclar").
    void OpenDroppedFiles(const wxArrayString& files);
    // A file sent by a later editor: the window comes to the front and
    // opens it ("" only brings it to the front).
    void OpenForwardedFile(const wxString& path);
    // Puts the file first among the recent files of "Archivo".
    void RememberRecentFile(const wxString& path);
    const RecentFiles* GetRecentFiles() const { return recentFiles.get(); }

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildColumn();
    // Opens the file named on the command line into the tables.
    void OpenStartupFile();

    // File commands.
    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnMerge(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    // Controller commands.
    void OnReadFromController(wxCommandEvent& event);
    void OnCompareWithController(wxCommandEvent& event);
    void OnControllerPort(wxCommandEvent& event);
    void OnWriteToController(wxCommandEvent& event);
    // The window's own.
    void OnQuit(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnSessionMessages(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    // Keeps the whole window, title bar and borders included, within the
    // display's work area: the window manager adds its decorations only once
    // the window is shown, and the toolkit keeps the inside's size then.
    void KeepWithinWorkArea();

    wxString currentFileName;
    wxString suggestedFileName;
    // The open program, the only copy: the tables show it.
    ProgramDocument document;
    wxScrolledWindow* column = nullptr;
    std::unique_ptr<RecentFiles> recentFiles;

    wxDECLARE_EVENT_TABLE();
};
