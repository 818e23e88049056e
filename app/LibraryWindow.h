#pragma once
// "Biblioteca de códigos": search the code library as you type, see the
// signals of a remote, add the chosen ones to the program (as NEC commands
// or as IR aliases), add a folder of code files to the library, and find the
// code that works by trying a function's candidates on the device.
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

class CodeLibrary;
class MyFrame;
class wxButton;
class wxChoice;
class wxListBox;
class wxListCtrl;
class wxStaticText;
class wxTextCtrl;

// The library the editor uses, loaded on first use (never at start-up): the
// index in the user's data folder, else the starter library.
CodeLibrary& EditorCodeLibrary();
// For tests: the library to use instead (null: the user's again).
void SetEditorCodeLibraryForTesting(std::unique_ptr<CodeLibrary> library);

class LibraryWindow : public wxDialog {
public:
    static constexpr const char* kWindowName = "biblioteca";

    LibraryWindow(MyFrame& frame, CodeLibrary& library);

    // What the user can do in it, also for tests.
    void Search(const wxString& words);
    const std::vector<std::size_t>& Results() const { return results; }
    void ChooseRemote(std::size_t position); // in Results()
    void ChooseSignals(const std::vector<long>& signalRows);
    // The chosen signals join the program; the number of rows added.
    std::size_t AddChosenToProgram(bool asAliases);
    // Reads a folder into the library; false when the index could not be saved.
    bool AddFolder(const std::string& folder);
    // The functions offered for "Buscar el código que funciona", most common first.
    std::vector<std::string> Functions() const;
    // Tries the function's candidates on the device until the user says one
    // works (it becomes a NEC command) or stops; the controller gets the open
    // program back either way. True when a code was added.
    bool FindWorkingCode(const std::string& function);

private:
    void ShowResults();
    void ShowSignals();
    void ShowFunctions();
    void OnAddFolder();
    void OnFindWorkingCode();

    MyFrame& frame;
    CodeLibrary& library;
    std::vector<std::size_t> results;
    std::size_t chosen = 0; // remote ID; 0: none
    std::vector<std::string> functions;

    wxTextCtrl* searchBox = nullptr;
    wxStaticText* count = nullptr;
    wxListBox* remotes = nullptr;
    wxListCtrl* signalList = nullptr;
    wxChoice* addAs = nullptr;
    wxChoice* functionChoice = nullptr;
};

// One step of "Buscar el código que funciona".
enum TrialStepAnswer {
    kTrialWorkedId = 1200,   // "Funcionó"
    kTrialNextId = 1201,     // "Siguiente"
    kTrialRepeatId = 1202,   // "Repetir"
    kTrialPreviousId = 1203, // "Anterior"
    kTrialStopId = 1204,     // "Terminar" (also closing the dialog)
};

class TrialStepDialog : public wxDialog {
public:
    // The text is Windows-1252.
    TrialStepDialog(wxWindow* parent, const std::string& text, bool hasPrevious, bool hasNext);
};
