/*
 * Runs the main window. The constructor builds, in order, the menus, edit commands, status bar,
 * vertical toolbar, scrolling column of tables, review and library additions, and the drop target;
 * each later installer finds the menus, toolbar and status bar it extends. The global Listas
 * registry holds the tables created in the column over the frame's document. Every idle event
 * recomputes the title, modified mark and controller warning from the tables, and pulls the window
 * back inside the display's work area. Closing defers to running controller work and asks about
 * unsaved changes before the window is destroyed.
 */
#include "app/MyFrame.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "app/BackgroundWork.h"
#include "app/CommandIds.h"
#include "app/StatusMessages.h"
#include "app/UnsavedChangesQuestion.h"
#include "app/ControllerWork.h"
#include "app/EditCommands.h"
#include "app/MainWindow.h"
#include "app/LibraryCommand.h"
#include "app/RecentFiles.h"
#include "app/ReviewCommands.h"
#include "app/WindowTitle.h"
#include "link/ControllerProxy.h"
#include "link/ControllerTexts.h"
#include "wxtext/SpanishButtons.h"
#include "wxtext/WxText.h"
#include "resources/Resources.h"
#include "tables/Lista.h"
#include "tables/Listas.h"

namespace {
// The smallest inside of the window the user can drag it to.
constexpr int kSmallestWidth = 640, kSmallestHeight = 400;
} // namespace

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
    EVT_MENU(wxID_NEW, MyFrame::OnNew)
    EVT_MENU(wxID_OPEN, MyFrame::OnOpen)
    EVT_MENU(kMergeCommand, MyFrame::OnMerge)
    EVT_MENU(wxID_SAVE, MyFrame::OnSave)
    EVT_MENU(wxID_SAVEAS, MyFrame::OnSaveAs)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, MyFrame::OnRecentFile)
    EVT_MENU(kReadFromControllerCommand, MyFrame::OnReadFromController)
    EVT_MENU(kWriteToControllerCommand, MyFrame::OnWriteToController)
    EVT_MENU(kCompareWithControllerCommand, MyFrame::OnCompareWithController)
    EVT_MENU(kControllerPortCommand, MyFrame::OnControllerPort)
    EVT_MENU(wxID_EXIT, MyFrame::OnQuit)
    EVT_MENU(kHelpCommand, MyFrame::OnHelp)
    EVT_MENU(wxID_ABOUT, MyFrame::OnAbout)
    EVT_MENU(kSessionMessagesCommand, MyFrame::OnSessionMessages)
    EVT_CLOSE(MyFrame::OnClose)
    EVT_IDLE(MyFrame::OnIdle)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(const wxString& title, const wxString& startupFile)
    : wxFrame(nullptr, wxID_ANY, title, wxPoint(64, 0), wxDefaultSize, wxDEFAULT_FRAME_STYLE),
      currentFileName(startupFile)
{
    SetIcons(LoadResourceIcon("AAICON"));
    BuildMenus();
    BindEditCommands(*this);
    // Two equal variable fields at first; FitStatusFields later sizes the second to its warning
    // text.
    CreateStatusBar(2);
    // The second field holds the lasting warning about the controller.
    const int widths[] = {-1, -1};
    SetStatusWidths(2, widths);
    BuildToolBar();
    BuildColumn();
    InstallReviewCommands(*this);
    InstallLibraryCommand(*this);
    // wxWidgets takes ownership of the drop target, so it is not deleted here.
    SetDropTarget(new ProgramDropTarget(*this));
    // Sets the title at once rather than waiting for the first idle event.
    RefreshTitleAndStatus();
}

void MyFrame::SetCurrentFileName(const wxString& name)
{
    // The name is stored before refreshing so the title shows the new file at once.
    currentFileName = name;
    RefreshTitleAndStatus();
}

std::string MyFrame::ProgramFileName() const
{
    // Only the last component is kept, e.g. "C:\progs\casa.prg" gives "casa.prg".
    return currentFileName.empty() ? std::string() : FromWx(wxFileName(currentFileName).GetFullName());
}

void MyFrame::RefreshTitleAndStatus()
{
    // The flags alone: an edit still open in a cell counts once it is committed.
    bool modified = false;
    for (Lista* table : Listas)
        modified = modified || table->IsModified();
    const wxString title = ToWx(WindowTitle(ProgramFileName(), modified));
    // This runs on every idle event, so the title is set only when its text differs.
    if (GetTitle() != title)
        SetTitle(title);
    const wxString warning = ToWx(ControllerContentWarning(TheControllerProxy().Content()));
    // The status bar may not exist; the fields are refitted only when the warning text actually
    // changed.
    if (GetStatusBar() && GetStatusBar()->GetStatusText(1) != warning) {
        SetStatusText(warning, 1);
        FitStatusFields();
    }
}

void MyFrame::OnSessionMessages(wxCommandEvent&)
{
    ShowSessionMessages(this);
}

void MyFrame::OnIdle(wxIdleEvent& event)
{
    RefreshTitleAndStatus();
    KeepWithinWorkArea();
    // Skipped so other idle handlers still receive the event.
    event.Skip();
}

MyFrame::~MyFrame()
{
    // The tables die with the column, before the document they show; nothing
    // may reach them afterwards.
    Listas.clear();
    // Deleting the column here destroys the tables while the document member still exists.
    // Otherwise the tables would die with the base wxWindow destructor, after the members are
    // gone.
    delete column;
    // Cleared only while the global still names this frame, so MainWindow never returns a
    // destroyed window.
    if (MainWindow() == this)
        SetMainWindow(nullptr);
}

void MyFrame::BuildMenus()
{
    auto* fileMenu = new wxMenu;
    fileMenu->Append(wxID_NEW, ToWx("&Nuevo\tCtrl+N"), ToWx("Crea un nuevo programa"));
    fileMenu->Append(wxID_OPEN, ToWx("&Abrir\tCtrl+O"), ToWx("Carga un programa desde disco"));
    fileMenu->Append(kMergeCommand, ToWx("&Mezclar\tCtrl+M"), ToWx("Mezcla con un programa desde disco"));
    fileMenu->Append(wxID_SAVE, ToWx("&Guardar\tCtrl+S"), ToWx("Guarda el programa en disco"));
    fileMenu->Append(wxID_SAVEAS, ToWx("Guardar &como ...\tCtrl+Shift+S"),
                     ToWx("Guarda el programa en disco con otro nombre"));
    fileMenu->AppendSeparator();
    fileMenu->Append(kReadFromControllerCommand, ToWx("&Recuperar desde el controlador"),
                     ToWx("Obtiene el programa grabado en la memoria en el controlador"));
    fileMenu->Append(kWriteToControllerCommand, ToWx("&Grabar en el controlador"),
                     ToWx("Graba el programa en la memoria del controlador"));
    fileMenu->Append(kCompareWithControllerCommand, ToWx("&Comparar con el controlador"),
                     ToWx("Muestra en qu\xE9 difiere el programa del controlador del abierto"));
    fileMenu->Append(kControllerPortCommand, ToWx("&Puerto del controlador ..."),
                     ToWx("Elige el puerto del controlador o que se busque por su nombre"));
    fileMenu->AppendSeparator();
    auto* recentMenu = new wxMenu;
    fileMenu->Append(kRecentFilesMenu, ToWx("Archivos recien&tes"), recentMenu,
                     ToWx("Abre uno de los \xFAltimos programas usados"));
    // RecentFiles fills the submenu with the stored files; their items use wxID_FILE1 onwards,
    // which the EVT_MENU_RANGE above routes to OnRecentFile.
    recentFiles = std::make_unique<RecentFiles>(recentMenu);
    fileMenu->AppendSeparator();
    fileMenu->Append(wxID_EXIT, ToWx("&Salir\tCtrl+Q"), ToWx("Sale del programa"));

    auto* helpMenu = new wxMenu;
    helpMenu->Append(kHelpCommand, ToWx("Ver la ayuda\tF1"), ToWx("Abre el archivo de ayuda"));
    helpMenu->Append(kSessionMessagesCommand, ToWx("&Mensajes"),
                     ToWx("Muestra los mensajes de esta sesi\xF3n, el m\xE1s reciente primero"));
    helpMenu->AppendSeparator();
    helpMenu->Append(wxID_ABOUT, ToWx("&Acerca de Zentrola"), ToWx("Muestra informaci\xF3n de la versi\xF3n"));

    auto* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, ToWx("&Archivo"));
    menuBar->Append(BuildEditMenu(), ToWx("&Editar"));
    menuBar->Append(BuildGoToMenu(), ToWx("&Ir a"));
    menuBar->Append(helpMenu, ToWx("A&yuda"));
    SetMenuBar(menuBar);
}

void MyFrame::BuildToolBar()
{
    // A vertical toolbar with text under each icon; ReviewCommands later inserts its own tool into
    // it.
    wxToolBar* toolBar = CreateToolBar(wxTB_VERTICAL | wxTB_FLAT | wxTB_TEXT | wxNO_BORDER, kToolBarId);
    struct Tool {
        int id;
        const char* label;
        const char* bitmap;
        const char* shortHelp;
        const char* longHelp;
    };
    // An entry with a null label stands for a separator.
    const Tool tools[] = {
        {wxID_NEW, "Nuevo", "new", "Nuevo", "Crea un nuevo programa"},
        {wxID_OPEN, "Abrir", "open", "Abrir", "Carga un programa desde disco"},
        {wxID_SAVE, "Guardar", "save", "Guardar", "Guarda el programa en disco"},
        {0, nullptr, nullptr, nullptr, nullptr},
        {kWriteToControllerCommand, "Grabar", "tocontroller", "Grabar en el controlador",
         "Graba el programa en la memoria del controlador"},
        {0, nullptr, nullptr, nullptr, nullptr},
        {kHelpCommand, "Ayuda", "help", "Ayuda", "Muestra la ayuda"},
    };
    for (const Tool& tool : tools) {
        if (!tool.label) {
            toolBar->AddSeparator();
            continue;
        }
        toolBar->AddTool(tool.id, ToWx(tool.label), LoadResourceBitmap(tool.bitmap), wxNullBitmap, wxITEM_NORMAL,
                         ToWx(tool.shortHelp), ToWx(tool.longHelp));
    }
    // Realize is needed after adding tools for them to appear.
    toolBar->Realize();
}

void MyFrame::BuildColumn()
{
    // A horizontal scroll rate of 0 gives no horizontal scroll units; vertical steps are 10
    // pixels.
    column = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL);
    column->SetBackgroundColour(wxColour(160, 160, 160));
    column->SetScrollRate(0, 10);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    // CreateListas fills Listas with tables parented to the column and bound to the frame's
    // document. Each table gets a 30-pixel gap above it and a 10-pixel right margin, with a final
    // gap after the last one.
    CreateListas(column, document);
    for (Lista* table : Listas) {
        sizer->Add(30, 30, 0);
        sizer->Add(table, 0, wxRIGHT, 10);
    }
    // The freshly built tables start unmodified, before any file is opened.
    SetAllModified(false);
    sizer->Add(30, 30, 0);
    column->SetSizer(sizer);
    // The column shares the window with the panes added below it.
    column->SetMinSize(wxSize(200, 150));
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(column, 1, wxEXPAND);
    SetSizer(frameSizer);

    // Opened before the size is computed below, so the fitting uses the tables as the file left
    // them.
    if (!currentFileName.empty())
        OpenStartupFile();

    // The frame fits the tables (within the display); the vertical toolbar
    // stands beside the column and needs its own height as well.
    wxSize fitting = sizer->ComputeFittingClientSize(this);
    if (wxToolBar* toolBar = GetToolBar())
        fitting.y = std::max(fitting.y, toolBar->GetBestSize().y);
    // The whole frame, menu and status bars included, stays on the display;
    // the tables scroll inside a smaller one, down to a small minimum.
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    // Decorations are frame size minus client size. Example: a 1920 x 1040 work area with 16 x 90
    // of bars and borders caps the inside at 1904 x 950.
    fitting.DecTo(work.GetSize() - (GetSize() - GetClientSize()));
    // The minimum is the smaller of the fitting size and 640 x 400. Example: a fitting of 500 x
    // 950 gives a minimum of 500 x 400.
    SetMinClientSize(wxSize(std::min(fitting.x, kSmallestWidth), std::min(fitting.y, kSmallestHeight)));
    SetClientSize(fitting);
}

void MyFrame::FitStatusFields()
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    // The lasting warning takes the width of its text, nothing when there is
    // none; the message line gets two thirds of the rest, the cell's field one.
    const wxString warning = bar->GetStatusText(1);
    // Example: a warning 150 pixels wide gets 174. An empty one gets 1 pixel, which hides the
    // field without removing it.
    const int warningWidth = warning.empty() ? 1 : bar->GetTextExtent(warning).x + 24;
    const int widths[] = {-2, warningWidth, -1};
    // While the bar has only two fields, only the first two widths (-2 and the warning's) are
    // applied.
    bar->SetStatusWidths(std::min(bar->GetFieldsCount(), 3), widths);
}

void MyFrame::AddFootPane(wxWindow* pane)
{
    // Proportion 0 keeps the pane at its own height; the column, at proportion 1, shrinks to make
    // room.
    GetSizer()->Add(pane, 0, wxEXPAND);
    Layout();
}

void MyFrame::KeepWithinWorkArea()
{
    // Maximized, minimized, full-screen or hidden windows are left alone.
    if (!IsShown() || IsMaximized() || IsIconized() || IsFullScreen())
        return;
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    const wxRect outer = GetScreenRect();
    // Returns early when the window fits, which is the usual case on each idle event.
    if (outer.width <= work.width && outer.height <= work.height)
        return;
    wxSize size = outer.GetSize();
    size.DecTo(work.GetSize());
    SetSize(size);
    wxPoint at = GetPosition();
    // Example: a work area from x 0 to 1919 and a width of 1000 move a window at x 1200 to
    // min(1200, 920) = 920.
    at.x = std::max(work.x, std::min(at.x, work.GetRight() + 1 - size.x));
    at.y = std::max(work.y, std::min(at.y, work.GetBottom() + 1 - size.y));
    Move(at);
}

void MyFrame::OnQuit(wxCommandEvent&)
{
    // Close(true) forces the close, so OnClose sees CanVeto false and skips the question about
    // running work.
    Close(true);
}

void MyFrame::OnClose(wxCloseEvent& event)
{
    // Work on the controller stops at its next safe point, says what the
    // controller holds, and the window closes after it.
    if (ControllerWork::Running()) {
        // Closing() is true once a close was already requested, so a second attempt neither asks
        // nor cancels again.
        if (!ControllerWork::Closing()) {
            BackgroundWork* work = BackgroundWork::Active();
            // The user is asked only when a background task is active and the close may still be
            // refused.
            if (work && event.CanVeto() &&
                !AskYesNo(this, ToWx(kCloseDuringWorkQuestion), wxASCII_STR("Zentrola"), wxICON_WARNING)) {
                event.Veto();
                return;
            }
            if (work)
                work->Cancel();
            // The event is vetoed below whenever that is possible, and this handler never destroys
            // the window while work runs.
            ControllerWork::CloseWhenDone();
        }
        if (event.CanVeto())
            event.Veto();
        return;
    }
    // If the user keeps the open program, the handler returns without Destroy and the window
    // stays.
    if (!OpenProgramMayBeDropped(*this))
        return;
    Destroy();
}
