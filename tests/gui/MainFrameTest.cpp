// The main window: its build, the About box, and closing with and without
// unsaved changes.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "app/AboutBox.h"
#include "library/CodeLibrary.h"
#include "app/MainWindow.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "program/Version.h"
#include "wxtext/WxText.h"
#include "records/RecordKind.h"
#include "tables/Listas.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/SampleTables.h"

namespace {

// StartupFileName takes a name only when exactly one argument follows the program name. No
// argument or two arguments give an empty name. The single argument is returned as it is even when
// it looks like an option, as the "--help" case shows.
TEST(StartupFileTest, ExactlyOneArgumentNamesIt)
{
    // Each case pairs an argument vector, with the program name first, with the file name expected
    // back.
    const struct {
        std::vector<const char*> arguments;
        const char* file;
    } cases[] = {
        {{"zentrola"}, ""},
        {{"zentrola", "casa.zolp"}, "casa.zolp"},
        {{"zentrola", "--help"}, "--help"},
        {{"zentrola", "a.zolp", "b.zolp"}, ""},
    };
    for (const auto& c : cases) {
        wxArrayString arguments;
        for (const char* argument : c.arguments)
            arguments.push_back(argument);
        EXPECT_EQ(StartupFileName(arguments), c.file);
    }
}

// Builds a real main frame holding one probe table with one record, then marks the whole program
// unmodified. The global table list is put back afterwards so no test sees another test's tables.
class MainFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Listas is global and this fixture pushes onto it, so the copy taken here is restored in
        // TearDown.
        saved = Listas;
        // A top-level frame is released with Destroy or by closing it, never with delete; TearDown
        // handles both paths.
        frame = new MyFrame("Zentrola", "");
        // Registered as the main window so that dialogs parented to MainWindow() stand over this
        // frame, which TheQuestionIsAskedOverTheMainWindowWithGuardarAsDefault checks.
        SetMainWindow(frame);
        frame->Show();
        // The probe table lives in the frame's scrolled column and is added to Listas so the close
        // tests can make it the modified table.
        table = new ProbeLista(frame->GetColumn(), 'N');
        Listas.push_back(table);
        table->AddRecord("TV", "1", "A");
        // Clearing every modified flag after the setup record gives each test an unmodified
        // program, which ClosingWithoutChangesAsksNothing relies on.
        SetAllModified(false);
        YieldBriefly();
    }
    void TearDown() override
    {
        // A test that closed the frame has already scheduled its deletion, so Destroy is called
        // only for a frame that is still open.
        if (!Closed())
            frame->Destroy();
        // Lets the scheduled deletion run before the global table list and the main window are put
        // back.
        YieldBriefly();
        Listas = saved;
        // Later tests, such as ShowMessageWithoutMainWindowTest, assert that no main window is
        // set.
        SetMainWindow(nullptr);
    }
    // Closing a top-level frame does not delete it at once. It is either queued for destruction on
    // the application or already being deleted, and either state means the close went through.
    bool Closed() const { return wxTheApp->IsScheduledForDestruction(frame) || frame->IsBeingDeleted(); }

    std::vector<Lista*> saved;
    MyFrame* frame = nullptr;
    ProbeLista* table = nullptr;
};

// A new frame has no file name, so its title starts with the untitled text. It is placed 64 pixels
// from the left edge at the top.
TEST_F(MainFrameTest, BuildsTheWindow)
{
    EXPECT_EQ(frame->GetTitle(), ToWx("Sin t\xEDtulo - Zentrola"));
    EXPECT_EQ(frame->GetPosition(), wxPoint(64, 0));
    EXPECT_EQ(frame->GetCurrentFileName(), "");
    // Outcomes, the controller's lasting warning, the cell under the cursor.
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 3);

    // A zero horizontal step turns off sideways scrolling of the column. Each vertical scroll step
    // is 10 pixels.
    wxScrolledWindow* column = frame->GetColumn();
    EXPECT_EQ(column->GetBackgroundColour(), wxColour(160, 160, 160));
    int x = -1, y = -1;
    column->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 10);
}

// Each menu is compared item by item, by position, against a table of id, label with its
// accelerator after the tab, and help text. A separator row only requires a separator at that
// position.
TEST_F(MainFrameTest, MenusInOrderWithTheirHelpTexts)
{
    const struct {
        int id; // wxID_SEPARATOR for a separator
        const char* text;
        const char* help;
    } file[] =
        {
            {wxID_NEW, "&Nuevo\tCtrl+N", "Crea un nuevo programa"},
            {wxID_OPEN, "&Abrir\tCtrl+O", "Carga un programa desde disco"},
            {103, "&Mezclar\tCtrl+M", "Mezcla con un programa desde disco"},
            {121,
             "&Importar c\xF3"
             "digos IR...",
             "Agrega comandos NEC desde archivos de c\xF3"
             "digos de otras herramientas"},
            {122,
             "E&xportar c\xF3"
             "digos IR...",
             "Guarda los c\xF3"
             "digos NEC del programa en un archivo de Flipper Zero (.ir)"},
            {123,
             "&Biblioteca de c\xF3"
             "digos...\tCtrl+B",
             "Busca c\xF3"
             "digos de remotos por marca, aparato y modelo, los prueba en el aparato y los agrega al programa"},
            {120, "Re&visar programa\tF7", "Busca en todo el programa lo que el controlador no har\xE1 como se espera"},
            {wxID_SAVE, "&Guardar\tCtrl+S", "Guarda el programa en disco"},
            {wxID_SAVEAS, "Guardar &como ...\tCtrl+Shift+S", "Guarda el programa en disco con otro nombre"},
            {wxID_SEPARATOR, "", ""},
            {101, "&Recuperar desde el controlador", "Obtiene el programa grabado en la memoria en el controlador"},
            {102, "&Grabar en el controlador", "Graba el programa en la memoria del controlador"},
            {104, "&Comparar con el controlador", "Muestra en qu\xE9 difiere el programa del controlador del abierto"},
            {106, "&Puerto del controlador ...", "Elige el puerto del controlador o que se busque por su nombre"},
            {wxID_SEPARATOR, "", ""},
            {130, "Archivos recien&tes", "Abre uno de los \xFAltimos programas usados"},
            {wxID_SEPARATOR, "", ""},
            {wxID_EXIT, "&Salir\tCtrl+Q", "Sale del programa"},
        },
      edit[] =
          {
              {wxID_UNDO, "&Deshacer\tCtrl+Z", "Deshace el \xFAltimo cambio"},
              {wxID_REDO, "&Rehacer\tCtrl+Y", "Rehace el \xFAltimo cambio deshecho"},
              {wxID_SEPARATOR, "", ""},
              {2001, "&Copiar filas", "Copia las filas elegidas como texto del programa (Ctrl+C en la tabla)"},
              {2002, "&Pegar filas", "Pega debajo de la fila actual las filas copiadas (Ctrl+V en la tabla)"},
              {wxID_SEPARATOR, "", ""},
              {wxID_FIND, "&Buscar...\tCtrl+F", "Busca un texto en todas las tablas"},
              {2003, "Buscar &siguiente\tF3", "Va a la siguiente celda con el texto"},
              {2004, "Buscar &anterior\tShift+F3", "Va a la celda anterior con el texto"},
          },
      help[] = {
          {100, "Ver la ayuda\tF1", "Abre el archivo de ayuda"},
          {105, "&Mensajes", "Muestra los mensajes de esta sesi\xF3n, el m\xE1s reciente primero"},
          {wxID_SEPARATOR, "", ""},
          {wxID_ABOUT, "&Acerca de Zentrola", "Muestra informaci\xF3n de la versi\xF3n"},
      };
    wxMenuBar* bar = frame->GetMenuBar();
    // Asserted first so that the label and menu lookups below never index past the bar.
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&Archivo");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Editar");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Ir a");
    EXPECT_EQ(bar->GetMenuLabel(3), "A&yuda");
    // A generic lambda, so each table keeps its own array type and std::size gives its length. Its
    // ASSERT only leaves the lambda, so a wrong count in one menu still lets the other menus be
    // checked.
    auto check = [](wxMenu* menu, const auto& expected) {
        ASSERT_EQ(menu->GetMenuItemCount(), std::size(expected));
        size_t i = 0;
        for (const auto& item : expected) {
            // The position advances with the table, so the order of items is checked as well as
            // their content.
            const wxMenuItem* actual = menu->FindItemByPosition(i++);
            SCOPED_TRACE(item.text);
            EXPECT_EQ(actual->IsSeparator(), item.id == wxID_SEPARATOR);
            if (actual->IsSeparator())
                continue;
            EXPECT_EQ(actual->GetId(), item.id);
            // Labels and help texts are compared as narrow strings after FromWx, which matches the
            // byte literals in the tables.
            EXPECT_EQ(FromWx(actual->GetItemLabel()), item.text);
            EXPECT_EQ(FromWx(actual->GetHelp()), item.help);
            EXPECT_EQ(actual->GetKind(), wxITEM_NORMAL);
        }
    };
    check(bar->GetMenu(0), file);
    check(bar->GetMenu(1), edit);
    check(bar->GetMenu(3), help);
    // The "Ir a" menu has no fixed table. It has one item per record kind, labelled with
    // Listas[i]'s title and Ctrl plus the 1-based position, so the third item ends in "\tCtrl+3".
    wxMenu* goTo = bar->GetMenu(2);
    ASSERT_EQ(goTo->GetMenuItemCount(), AllRecordKinds().size());
    for (size_t i = 0; i < AllRecordKinds().size(); ++i)
        EXPECT_EQ(goTo->FindItemByPosition(i)->GetItemLabel(),
                  Listas[i]->GetTitle() + wxString::Format("\tCtrl+%d", int(i + 1)));
}

// The toolbar is checked by position like the menus. Every tool that is not a separator must also
// have a loaded bitmap and start enabled.
TEST_F(MainFrameTest, VerticalToolbarWithSevenTools)
{
    wxToolBar* bar = frame->GetToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetId(), 10000);
    EXPECT_TRUE(bar->HasFlag(wxTB_VERTICAL));
    EXPECT_TRUE(bar->HasFlag(wxTB_TEXT));
    const struct {
        int id;
        const char* label;
        const char* shortHelp;
        const char* longHelp;
    } tools[] = {
        {wxID_NEW, "Nuevo", "Nuevo", "Crea un nuevo programa"},
        {wxID_OPEN, "Abrir", "Abrir", "Carga un programa desde disco"},
        {wxID_SAVE, "Guardar", "Guardar", "Guarda el programa en disco"},
        {120, "Revisar", "Revisar programa",
         "Busca en todo el programa lo que el controlador no har\xE1 como se espera"},
        {123, "Biblioteca",
         "Biblioteca de c\xF3"
         "digos",
         "Busca c\xF3"
         "digos de remotos por marca, aparato y modelo, los prueba en el aparato y los agrega al programa"},
        {wxID_SEPARATOR, "", "", ""},
        {102, "Grabar", "Grabar en el controlador", "Graba el programa en la memoria del controlador"},
        {wxID_SEPARATOR, "", "", ""},
        {100, "Ayuda", "Ayuda", "Muestra la ayuda"},
    };
    // Asserted before the loop so that GetToolByPos never goes past the last tool.
    ASSERT_EQ(bar->GetToolsCount(), std::size(tools));
    for (size_t i = 0; i < std::size(tools); ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
        SCOPED_TRACE(tools[i].label);
        if (tools[i].id == wxID_SEPARATOR) {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(tool->GetId(), tools[i].id);
        EXPECT_EQ(FromWx(tool->GetLabel()), tools[i].label);
        EXPECT_EQ(FromWx(tool->GetShortHelp()), tools[i].shortHelp);
        EXPECT_EQ(FromWx(tool->GetLongHelp()), tools[i].longHelp);
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
        EXPECT_TRUE(tool->IsEnabled());
    }
}

// The About text is the program line, the version and source revision of this build, a blank line,
// then the starter library credit. The About menu event must show exactly that text in a box with
// only an OK button.
TEST_F(MainFrameTest, AboutShowsTheVersionOfThisBuild)
{
    const std::string message = AboutMessage();
    // No placeholder web address; the starter library's source and licence close it.
    EXPECT_EQ(message, "Zentrola\nVersi\xF3n " + ProgramVersion() + " (revisi\xF3n " + SourceRevision() + ")\n\n" +
                           StarterLibraryCredit());
    // Checked on its own so that a credit that loses its licence line fails even though the full
    // comparison above is built from the same function.
    EXPECT_NE(message.find("Flipper-IRDB, bajo licencia CC0 1.0"), std::string::npos);
    wxCommandEvent about(wxEVT_MENU, wxID_ABOUT);
    // wxTEST_DIALOG runs the handler and lets the expectation answer the modal box; any dialog
    // that does not match fails the test.
    wxTEST_DIALOG(frame->ProcessWindowEvent(about), ExpectMessageBox("Acerca de Zentrola", message, wxOK));
}

// The question asked when closing with unsaved changes, shared by the close tests below.
const std::string kUnsavedQuestion =
    "El programa fue modificado y no guardado. \xBF"
    "Desea guardar los cambios?";

TEST_F(MainFrameTest, ClosingWithoutChangesAsksNothing)
{
    frame->Close(); // the guard hook fails the test on any dialog
    EXPECT_TRUE(Closed());
}

// Each case closes either with the close box or with the Salir menu command, gives one answer to
// the question, and states whether the frame must end up closing.
TEST_F(MainFrameTest, ClosingWithChangesAsks)
{
    // "Guardar" on a program without a name asks for one; cancelling that
    // keeps the window.
    const struct {
        const char* how;
        bool quitCommand;
        int answer;
        bool closes;
    } cases[] = {
        {"close box, Cancelar", false, wxCANCEL, false},
        {"Salir, Cancelar", true, wxCANCEL, false},
        {"close box, Guardar, no name given", false, wxYES, false},
        {"close box, Descartar cambios", false, wxNO, true},
    };
    // All cases run on the same frame, in order. Every case except the last keeps the window open,
    // so the closing case has to stay last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The edit and the modified flag are set again in each round, so every case starts from a
        // modified program whatever the previous answer did.
        table->GetGrid()->SetCellValue(0, 0, "Radio");
        table->SetModified(true);
        if (c.quitCommand) {
            wxCommandEvent quit(wxEVT_MENU, wxID_EXIT);
            wxTEST_DIALOG(frame->ProcessWindowEvent(quit), ExpectMessageBox("ATENCION", kUnsavedQuestion, c.answer));
        } else if (c.answer == wxYES) {
            wxTEST_DIALOG(frame->Close(), ExpectMessageBox("ATENCION", kUnsavedQuestion, c.answer),
                          ExpectFileDialog(wxString(), wxID_CANCEL));
        } else {
            wxTEST_DIALOG(frame->Close(), ExpectMessageBox("ATENCION", kUnsavedQuestion, c.answer));
        }
        EXPECT_EQ(Closed(), c.closes);
        if (!c.closes) {
            // A close that was refused must leave the user's edit in the cell.
            EXPECT_EQ(table->GetGrid()->GetCellValue(0, 0), "Radio");
        }
    }
}

// There is no SetModified here: typing into the cell must be enough to make Close ask. Cancelling
// must keep both the window and the typed value.
TEST_F(MainFrameTest, AnEditInProgressCountsAsAChange)
{
    TypeIntoCell(*table->GetGrid(), 0, 0, "Radio");
    wxTEST_DIALOG(frame->Close(), ExpectMessageBox("ATENCION", kUnsavedQuestion, wxCANCEL));
    EXPECT_FALSE(Closed());
    EXPECT_EQ(table->GetGrid()->GetCellValue(0, 0), "Radio");
}

// Yes/No with Cancel and no wxNO_DEFAULT means the Yes button is the default. The question icon
// and the main-window parent are checked as well. Returning wxID_CANCEL keeps the frame open for
// TearDown.
TEST_F(MainFrameTest, TheQuestionIsAskedOverTheMainWindowWithGuardarAsDefault)
{
    table->SetModified(true);
    class Inspect : public wxExpectModalBase<wxMessageDialog, Inspect> {
    protected:
        int OnInvoked(wxMessageDialog* dialog) const override
        {
            const long style = dialog->GetMessageDialogStyle();
            EXPECT_TRUE(style & wxYES_NO);
            EXPECT_TRUE(style & wxCANCEL);
            EXPECT_FALSE(style & wxNO_DEFAULT);
            EXPECT_TRUE(style & wxICON_QUESTION);
            EXPECT_EQ(dialog->GetParent(), MainWindow());
            return wxID_CANCEL;
        }
    };
    wxTEST_DIALOG(frame->Close(), Inspect());
}

} // namespace
