#include "app/LibraryWindow.h"

#include <atomic>
#include <thread>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/BackgroundWork.h"
#include "app/FileSystemName.h"
#include "app/ImportCommand.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "app/StatusMessages.h"
#include "irformats/NecFrame.h"
#include "library/CodeLibrary.h"
#include "library/CodeTrial.h"
#include "library/LibraryCodes.h"
#include "library/LibraryErrors.h"
#include "library/LibrarySearch.h"
#include "link/ControllerProxy.h"
#include "program/Cp1252.h"
#include "wxtext/ListWindowKeys.h"
#include "wxtext/SpanishButtons.h"
#include "wxtext/WxText.h"
#include "tables/Listas.h"

namespace {

std::unique_ptr<CodeLibrary>& LibraryInUse()
{
    static std::unique_ptr<CodeLibrary> library;
    return library;
}

// More would only slow the list down: more words narrow the search.
const std::size_t kShownRemotes = 1000;

// The controller's program source for as long as it lives.
class ProgramSourceInstalled {
public:
    explicit ProgramSourceInstalled(ProgramSource* source) : before(TheControllerProxy().InstalledProgramSource())
    {
        TheControllerProxy().SetProgramSource(source);
    }
    ~ProgramSourceInstalled() { TheControllerProxy().SetProgramSource(before); }
    ProgramSourceInstalled(const ProgramSourceInstalled&) = delete;
    ProgramSourceInstalled& operator=(const ProgramSourceInstalled&) = delete;

private:
    ProgramSource* before;
};

TrialStepAnswer AskTrialStep(wxWindow* parent, const CodeTrial& trial)
{
    TrialStepDialog dialog(parent, trial.Describe(), trial.Position() > 0, trial.Position() + 1 < trial.Count());
    dialog.CentreOnParent();
    const int answer = dialog.ShowModal();
    switch (answer) {
    case kTrialWorkedId:
    case kTrialNextId:
    case kTrialRepeatId:
    case kTrialPreviousId:
        return static_cast<TrialStepAnswer>(answer);
    default:
        return kTrialStopId;
    }
}

std::string IndexingReport(const std::vector<FolderIndexing>& indexed)
{
    std::string text;
    for (const FolderIndexing& folder : indexed) {
        if (!folder.error.empty()) {
            text += folder.error + "\n";
            continue;
        }
        std::size_t codes = 0;
        for (const LibraryRemote& remote : folder.remotes)
            codes += remote.signals.size();
        text += folder.folder + ": " + std::to_string(folder.remotes.size()) + " remotos con " + std::to_string(codes) +
                " c\xF3" + "digos NEC de " + std::to_string(folder.filesRead) + " archivos";
        if (folder.withoutNec > 0)
            text += " (" + std::to_string(folder.withoutNec) + " sin c\xF3" + "digos NEC)";
        text += ".\n";
        if (!folder.failures.empty()) {
            text += std::to_string(folder.failures.size()) + " archivos no se pudieron leer:\n";
            const std::size_t shown = std::min<std::size_t>(folder.failures.size(), 20);
            for (std::size_t i = 0; i < shown; ++i)
                text += "  " + folder.failures[i].path + ": " + folder.failures[i].reason + "\n";
            if (shown < folder.failures.size())
                text += "  y " + std::to_string(folder.failures.size() - shown) + " m\xE1s\n";
        }
    }
    return text;
}

} // namespace

CodeLibrary& EditorCodeLibrary()
{
    std::unique_ptr<CodeLibrary>& library = LibraryInUse();
    if (!library)
        library = std::make_unique<CodeLibrary>(UserLibraryIndexFile(), InstalledStarterLibrary());
    return *library;
}

void SetEditorCodeLibraryForTesting(std::unique_ptr<CodeLibrary> library)
{
    LibraryInUse() = std::move(library);
}

LibraryWindow::LibraryWindow(MyFrame& frame, CodeLibrary& library)
    : wxDialog(&frame, wxID_ANY,
               ToWx("Biblioteca de c\xF3"
                    "digos"),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, kWindowName),
      frame(frame),
      library(library)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* searchRow = new wxBoxSizer(wxHORIZONTAL);
    searchRow->Add(new wxStaticText(this, wxID_ANY, ToWx("&Buscar:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    searchBox = new wxTextCtrl(this, wxID_ANY);
    searchBox->SetHint(ToWx("marca, aparato o modelo: samsung tv"));
    searchRow->Add(searchBox, 1, wxALIGN_CENTER_VERTICAL);
    auto* addFolder = new wxButton(this, wxID_ANY, ToWx("Agregar &carpeta\x85"));
    searchRow->Add(addFolder, 0, wxLEFT, 10);
    sizer->Add(searchRow, 0, wxEXPAND | wxALL, 10);
    count = new wxStaticText(this, wxID_ANY, wxString());
    sizer->Add(count, 0, wxLEFT | wxRIGHT, 10);

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    remotes = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(420, 320)), 0, nullptr,
                            wxLB_SINGLE | wxLB_HSCROLL);
    lists->Add(remotes, 1, wxEXPAND | wxRIGHT, 10);
    signalList = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(320, 320)), wxLC_REPORT);
    signalList->AppendColumn(ToWx("Se\xF1"
                                  "al"),
                             wxLIST_FORMAT_LEFT, FromDIP(200));
    signalList->AppendColumn(ToWx("C\xF3"
                                  "digo"),
                             wxLIST_FORMAT_LEFT, FromDIP(100));
    lists->Add(signalList, 1, wxEXPAND);
    sizer->Add(lists, 1, wxEXPAND | wxALL, 10);

    auto* addRow = new wxBoxSizer(wxHORIZONTAL);
    auto* add = new wxButton(this, wxID_ANY, ToWx("&Agregar al programa"));
    addRow->Add(add, 0, wxALIGN_CENTER_VERTICAL);
    wxArrayString kinds;
    kinds.Add(ToWx("como comandos NEC"));
    kinds.Add(ToWx("como alias IR"));
    addAs = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, kinds);
    addAs->SetSelection(0);
    addRow->Add(addAs, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    sizer->Add(addRow, 0, wxLEFT | wxRIGHT, 10);

    auto* tryRow = new wxBoxSizer(wxHORIZONTAL);
    auto* find = new wxButton(this, wxID_ANY,
                              ToWx("Buscar el c\xF3"
                                   "digo que &funciona"));
    tryRow->Add(find, 0, wxALIGN_CENTER_VERTICAL);
    tryRow->Add(new wxStaticText(this, wxID_ANY, ToWx("para")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
    functionChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(240, -1)));
    tryRow->Add(functionChoice, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(tryRow, 0, wxALL, 10);

    auto* close = NewLabelledButton(this, wxID_CLOSE, ToWx("C&errar"));
    sizer->Add(close, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(sizer);
    SetEscapeId(wxID_CLOSE);

    searchBox->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Search(searchBox->GetValue()); });
    remotes->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        if (event.GetSelection() >= 0)
            ChooseRemote(static_cast<std::size_t>(event.GetSelection()));
    });
    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddChosenToProgram(addAs->GetSelection() == 1); });
    addFolder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddFolder(); });
    find->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFindWorkingCode(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });
    Search(wxString());
    searchBox->SetFocus();
}

void LibraryWindow::Search(const wxString& words)
{
    if (searchBox->GetValue() != words)
        searchBox->ChangeValue(words);
    try {
        results = library.Search().Find(FromWx(words));
    } catch (const LibraryFileError& error) {
        results.clear();
        count->SetLabel(ToWx(error.what()));
        remotes->Clear();
        return;
    }
    ShowResults();
}

void LibraryWindow::ShowResults()
{
    const LibraryIndex& index = library.Index();
    wxArrayString lines;
    const std::size_t shown = std::min(results.size(), kShownRemotes);
    for (std::size_t i = 0; i < shown; ++i) {
        const LibraryRemote* remote = index.Find(results[i]);
        lines.Add(ToWx(remote->Description() + "  (" + std::to_string(remote->signals.size()) + ")"));
    }
    remotes->Set(lines);
    std::string said = std::to_string(results.size()) + " remotos";
    if (shown < results.size())
        said += "; se muestran los primeros " + std::to_string(shown) + ": escriba m\xE1s palabras para acotar";
    count->SetLabel(ToWx(said));
    chosen = 0;
    if (!results.empty()) {
        remotes->SetSelection(0);
        ChooseRemote(0);
    } else {
        ShowSignals();
    }
    ShowFunctions();
}

void LibraryWindow::ChooseRemote(std::size_t position)
{
    if (position >= results.size())
        return;
    chosen = results[position];
    if (remotes->GetSelection() != static_cast<int>(position) && position < remotes->GetCount())
        remotes->SetSelection(static_cast<int>(position));
    ShowSignals();
}

void LibraryWindow::ShowSignals()
{
    signalList->DeleteAllItems();
    const LibraryRemote* remote = chosen ? library.Index().Find(chosen) : nullptr;
    if (!remote)
        return;
    long row = 0;
    for (const LibrarySignal& signal : remote->signals) {
        const long item = signalList->InsertItem(row++, ToWx(signal.name));
        signalList->SetItem(item, 1, ToWx(NecHexText(signal.code)));
    }
}

void LibraryWindow::ShowFunctions()
{
    functions.clear();
    functionChoice->Clear();
    for (const LibraryFunction& function : CommonFunctions(library.Index(), results)) {
        functions.push_back(function.name);
        functionChoice->Append(ToWx(function.name + " (" + std::to_string(function.remotes) + ")"));
    }
    if (!functions.empty())
        functionChoice->SetSelection(0);
}

void LibraryWindow::ChooseSignals(const std::vector<long>& signalRows)
{
    for (long row = 0; row < signalList->GetItemCount(); ++row)
        signalList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    for (const long row : signalRows)
        signalList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

std::size_t LibraryWindow::AddChosenToProgram(bool asAliases)
{
    const LibraryRemote* remote = chosen ? library.Index().Find(chosen) : nullptr;
    std::vector<long> rows;
    for (long row = signalList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = signalList->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    if (!remote || rows.empty()) {
        ShowMessage(
            "Elija un remoto y, en su lista, las se\xF1"
            "ales que quiere agregar.");
        return 0;
    }
    SourceReading reading = ReadingsOfRemotes(library.Index(), {chosen}).front();
    std::vector<ImportedCode> picked;
    for (const long row : rows)
        if (static_cast<std::size_t>(row) < reading.codes.size())
            picked.push_back(reading.codes[static_cast<std::size_t>(row)]);
    reading.codes = std::move(picked);
    return AddCodesToProgram(frame, {reading}, asAliases);
}

bool LibraryWindow::AddFolder(const std::string& folder)
{
    std::vector<FolderIndexing> indexed;
    std::string failure;
    std::atomic<bool> done{false};
    {
        // Reading thousands of files takes a while: the window keeps painting.
        wxProgressDialog progress(ToWx("Biblioteca de c\xF3"
                                       "digos"),
                                  ToWx("Leyendo " + Utf8ToCp1252(folder) + " . . ."), 100, this,
                                  wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        std::thread reading([&] {
            try {
                indexed = library.AddFolders({folder});
            } catch (const LibraryFileError& error) {
                failure = error.what();
            }
            done = true;
        });
        while (!done) {
            progress.Pulse();
            wxMilliSleep(30);
            wxYield();
        }
        reading.join();
    }
    if (!failure.empty()) {
        ShowMessage(failure);
        return false;
    }
    const std::string report = IndexingReport(indexed);
    ShowStatusMessage(report.substr(0, report.find('\n')));
    if (report.find('\n') + 1 < report.size() || (!indexed.empty() && !indexed.front().error.empty()))
        ShowMessage(report);
    Search(searchBox->GetValue());
    return true;
}

void LibraryWindow::OnAddFolder()
{
    wxDirDialog dialog(this,
                       ToWx("Carpeta con archivos de c\xF3"
                            "digos IR"),
                       wxString(), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK)
        AddFolder(FileSystemName(dialog.GetPath()));
}

std::vector<std::string> LibraryWindow::Functions() const
{
    return functions;
}

void LibraryWindow::OnFindWorkingCode()
{
    const int selected = functionChoice->GetSelection();
    if (selected == wxNOT_FOUND || static_cast<std::size_t>(selected) >= functions.size()) {
        ShowMessage(
            "Busque remotos con una funci\xF3n en com\xFAn (por ejemplo \xABsamsung tv\xBB) y elija la "
            "funci\xF3n que quiere probar.");
        return;
    }
    FindWorkingCode(functions[static_cast<std::size_t>(selected)]);
}

bool LibraryWindow::FindWorkingCode(const std::string& function)
{
    CodeTrial trial(GatherCandidates(library.Index(), results, function));
    if (trial.Count() == 0) {
        ShowMessage(
            "Ning\xFAn c\xF3"
            "digo de \xAB" +
            function + "\xBB en los " + std::to_string(results.size()) + " remotos que coinciden.");
        return false;
    }
    if (!AskYesNo(this,
                  ToWx(std::to_string(trial.Count()) + " c\xF3" + "digos para \xAB" + function +
                       "\xBB. Para probarlos, el controlador recibe un programa de prueba con ellos y, al terminar, "
                       "otra vez el programa abierto. \xBF"
                       "Continuar?"),
                  ToWx("Buscar el c\xF3"
                       "digo que funciona"),
                  wxICON_QUESTION))
        return false;

    bool probeGiven = false;
    bool worked = false;
    {
        ProgramSourceFunction probe([&trial] { return trial.ProbeProgram(); });
        ProgramSourceInstalled installed(&probe);
        for (;;) {
            const ProgramLines lines = trial.ProbeProgram();
            bool tested = false;
            RunControllerWork([&] {
                if (TheControllerProxy().KnownProgram() != lines && !TheControllerProxy().WriteToController(lines))
                    return;
                tested = TheControllerProxy().TestLine(trial.TestTarget()) == 0;
            });
            probeGiven = probeGiven || TheControllerProxy().KnownProgram() == lines ||
                         TheControllerProxy().Content() != ControllerContent::Untouched;
            if (!tested)
                break;
            const TrialStepAnswer answer = AskTrialStep(this, trial);
            if (answer == kTrialRepeatId)
                continue;
            if (answer == kTrialNextId) {
                if (trial.Next())
                    continue;
                ShowMessage(
                    "No quedan c\xF3"
                    "digos por probar.");
                break;
            }
            if (answer == kTrialPreviousId) {
                trial.Previous();
                continue;
            }
            if (answer == kTrialWorkedId) {
                SourceReading found;
                found.fileName = "biblioteca";
                found.codes.push_back({function, trial.Current().code, trial.Current().repeat, "biblioteca", {}});
                worked = AddCodesToProgram(frame, {found}, false) > 0;
            }
            break;
        }
    }
    // The controller never stays with the probe program.
    if (probeGiven) {
        const ProgramLines open = CollectProgramLines(true);
        RunControllerWork([&] { TheControllerProxy().WriteToController(open); });
    }
    frame.RefreshTitleAndStatus();
    return worked;
}

TrialStepDialog::TrialStepDialog(wxWindow* parent, const std::string& text, bool hasPrevious, bool hasNext)
    : wxDialog(parent, wxID_ANY,
               ToWx("Buscar el c\xF3"
                    "digo que funciona"))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                ToWx(text + "\n\n\xBF"
                                            "Hizo el aparato lo que se esperaba?")),
               0, wxALL, 15);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    struct Choice {
        int id;
        const char* label;
        bool enabled;
    };
    const Choice choices[] = {{kTrialWorkedId, "&Funcion\xF3", true},
                              {kTrialNextId, "&Siguiente", hasNext},
                              {kTrialRepeatId, "&Repetir", true},
                              {kTrialPreviousId, "&Anterior", hasPrevious},
                              {kTrialStopId, "&Terminar", true}};
    for (const Choice& choice : choices) {
        auto* button = new wxButton(this, choice.id, ToWx(choice.label));
        button->Enable(choice.enabled);
        button->Bind(wxEVT_BUTTON, [this, id = choice.id](wxCommandEvent&) { EndModal(id); });
        buttons->Add(button, 0, wxLEFT | wxRIGHT, 5);
    }
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 15);
    SetSizerAndFit(sizer);
    SetEscapeId(kTrialStopId);
    SetAffirmativeId(hasNext ? kTrialNextId : kTrialRepeatId);
}
