// The file commands of the main window: New, Open, Merge, Save, Save As and
// the file named on the command line, with their dialogs answered by hooks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/CommandIds.h"
#include "app/FileCommands.h"
#include "tables/ListaBotones.h"
#include "tables/ListaComandosIRCrudos.h"
#include "tables/ListaComandosIRNEC.h"
#include "tables/ListaComandosSerial.h"
#include "tests/gui/EditorFixture.h"

namespace {

using FileCommandsTest = EditorTest;

// The unsaved-changes question asked before the tables are replaced. wxNO lets the command go on
// without saving, as in the New and cancelled-Open cases. wxCANCEL stops it before any file
// dialog.
const std::string kUnsavedQuestion =
    "El programa fue modificado y no guardado. \xBF"
    "Desea guardar los cambios?";

// Selects which style bits the hook demands. Open must require an existing file. Save must not.
enum class Dialog { Open, Save };

// Expects the program's file dialog with its settings, then picks the path,
// or cancels. With `removeAfterPicking` the picked file is gone by the time
// the command reads it, as a file on a vanished drive would be.
class ExpectProgramFileDialog : public wxExpectModalBase<wxFileDialog, ExpectProgramFileDialog> {
public:
    // An answer other than wxID_OK is returned without touching the path, so wxID_CANCEL stands
    // for the user dismissing the dialog. proposedName is the file name the dialog must open with:
    // empty when there is no current file, otherwise the current file's name, such as uno.zolp
    // after a first Save As.
    ExpectProgramFileDialog(Dialog kind, const wxString& path, int answer = wxID_OK, bool removeAfterPicking = false,
                            const wxString& proposedName = wxString())
        : kind(kind), path(path), answer(answer), removeAfterPicking(removeAfterPicking), proposedName(proposedName)
    {
    }

protected:
    // The checks come before the answer, so even a cancelled dialog must carry the right message,
    // filter, proposed name, parent and style.
    int OnInvoked(wxFileDialog* dialog) const override
    {
        EXPECT_EQ(FromWx(dialog->GetMessage()), "Seleccione el archivo");
        EXPECT_EQ(FromWx(dialog->GetWildcard()), "Programas IR (*.zolp)|*.zolp");
        EXPECT_EQ(dialog->GetFilename(), proposedName);
        EXPECT_EQ(dialog->GetParent(), MainWindow());
        // Masks the window style down to the file-dialog bits only. Unrelated style bits are then
        // ignored, while a missing or extra file flag fails, such as an Open dialog without
        // wxFD_FILE_MUST_EXIST.
        const long flags = wxFD_OPEN | wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_FILE_MUST_EXIST | wxFD_CHANGE_DIR |
                           wxFD_MULTIPLE | wxFD_PREVIEW;
        const long expected =
            kind == Dialog::Open ? wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_CHANGE_DIR : wxFD_SAVE | wxFD_CHANGE_DIR;
        EXPECT_EQ(dialog->GetWindowStyle() & flags, expected);
        if (answer != wxID_OK)
            return answer;
        // Yields to the event loop until GetPath reports the path just set, so the command reads
        // the picked path once the dialog returns.
        dialog->SetPath(path);
        EXPECT_TRUE(YieldUntil([&] { return dialog->GetPath() == path; })) << path.utf8_str();
        // Deleting between picking and returning wxID_OK means the dialog accepted an existing
        // file, but the command's read then fails.
        if (removeAfterPicking)
            std::filesystem::remove(std::string(path.utf8_str()));
        return wxID_OK;
    }

private:
    Dialog kind;
    wxString path;
    int answer;
    bool removeAfterPicking;
    wxString proposedName;
};

// Reads in binary mode so line ends and Windows-1252 bytes compare exactly. A file that cannot be
// opened gives an empty string.
std::string Bytes(const wxString& path)
{
    std::ifstream file(std::string(path.utf8_str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A read that fails is recorded as a test failure rather than stopping the test.
ProgramLines Lines(const wxString& path)
{
    ProgramLines lines;
    EXPECT_TRUE(ReadProgramFile(std::string(path.utf8_str()), lines));
    return lines;
}

// With no current name, the first Save goes through the Save dialog, then sets the name and clears
// every modified flag. The second Save must write straight to that name.
TEST_F(FileCommandsTest, SaveAsksOnceThenWritesWithoutAsking)
{
    LoadAllFromProgram({"N1 20DF10EF R 1", "XNL1|TV"});
    const wxString path = PathOf("casa.zolp");
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectProgramFileDialog(Dialog::Save, path));
    EXPECT_EQ(frame->GetCurrentFileName(), path);
    EXPECT_FALSE(AnyModified());
    EXPECT_EQ(Lines(path), CollectProgramLines(false));

    auto& nec = Get<ListaComandosIRNEC>();
    nec.GetGrid()->SetCellValue(0, 0, "Tele");
    nec.SetModified(true);
    Command(wxID_SAVE); // no dialog this time: any would fail the test
    // The label typed into cell (0,0) comes back in the second line, the label record that follows
    // N1.
    EXPECT_EQ(Lines(path)[1], "XNL1|Tele");
    EXPECT_FALSE(AnyModified());
}

TEST_F(FileCommandsTest, SaveAsAlwaysAsks)
{
    const wxString first = PathOf("uno.zolp");
    wxTEST_DIALOG(Command(wxID_SAVEAS), ExpectProgramFileDialog(Dialog::Save, first));
    EXPECT_EQ(frame->GetCurrentFileName(), first);
    // A name outside ASCII reaches the file system in UTF-8.
    const wxString second = PathOf("A\xC3\xB1o \xC3\xB1.zolp");
    // The second Save As proposes the current file's name, uno.zolp, not an empty name.
    wxTEST_DIALOG(Command(wxID_SAVEAS),
                  ExpectProgramFileDialog(Dialog::Save, second, wxID_OK, false, wxASCII_STR("uno.zolp")));
    EXPECT_EQ(frame->GetCurrentFileName(), second);
    EXPECT_TRUE(std::filesystem::exists(folder / "A\xC3\xB1o \xC3\xB1.zolp"));
    // Both files come from the same unchanged tables, so their bytes must match whatever the names
    // are.
    EXPECT_EQ(Bytes(second), Bytes(first));
}

TEST_F(FileCommandsTest, ASyntaxErrorWritesNothingAndAsksNothing)
{
    // These bytes are the reference: a save stopped by the check must leave the existing file
    // exactly as it was.
    const wxString path = WriteFile("casa.zolp", {"B1 0 1"});
    const std::string before = Bytes(path);
    LoadAllFromProgram({"N1 20DF1 R 1"});
    // Three routes reach the check. Save with a known name would write directly. Save with no name
    // and Save As would each open the file dialog. Only the message hook is given, so any file
    // dialog shown before the check fails the case.
    const struct {
        const char* how;
        int command;
        wxString fileName;
    } cases[] = {
        {"Save, name known", wxID_SAVE, path},
        {"Save, no name", wxID_SAVE, wxString()},
        {"Save As", wxID_SAVEAS, path},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Set per case: the failed save must leave the name as it was, the empty one included.
        frame->SetCurrentFileName(c.fileName);
        wxTEST_DIALOG(Command(c.command), ExpectMessage("Error de sintaxis:\ncodigo no v\xE1lido\n"
                                                        "LISTA DE COMANDOS INFRARROJOS NEC, fila 1, columna C\xF3"
                                                        "digo NEC"));
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(frame->GetCurrentFileName(), c.fileName);
        EXPECT_TRUE(Get<ListaComandosIRNEC>().IsModified());
    }
}

// A character the program file cannot hold (Windows-1252) in a cell that has
// no rule of its own is never changed silently: Save stops with a message
// naming the character, the table, row and column, puts the cursor on the cell and writes nothing.
TEST_F(FileCommandsTest, ACharacterTheFileCannotHoldStopsTheSave)
{
    const wxString path = WriteFile("casa.zolp", {"B1 0 1"});
    const std::string before = Bytes(path);
    // Row 2 of the serial table (cursor row 1) holds the cell that will get the character.
    LoadAllFromProgram({"S1 PWR ON", "S2 PWR OFF"});
    wxGrid* grid = Get<ListaComandosSerial>().GetGrid();
    grid->SetCellValue(1, 2, wxString::FromUTF8("PWR \xCE\xA9")); // Greek capital omega
    frame->SetCurrentFileName(path);
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectMessage("Error de sintaxis:\ncaracter no representable: U+03A9\n"
                                                    "LISTA DE COMANDOS SERIAL, fila 2, columna Comando"));
    EXPECT_EQ(Bytes(path), before);
    // The message counts from 1 and the cursor from 0, so "fila 2" is cursor row 1, and the
    // Comando column is cursor column 2.
    EXPECT_EQ(grid->GetGridCursorRow(), 1);
    EXPECT_EQ(grid->GetGridCursorCol(), 2);
}

TEST_F(FileCommandsTest, AFileThatCannotBeWrittenIsReported)
{
    LoadAllFromProgram({"S1 PWR ON"});
    // The folder part does not exist in the temporary folder, so the write must fail.
    const wxString path = PathOf("no-such-folder/casa.zolp");
    frame->SetCurrentFileName(path);
    // wxNO declines the offer. The name is kept and the tables stay modified, so nothing the user
    // typed is treated as saved.
    wxTEST_DIALOG(Command(wxID_SAVE),
                  ExpectMessageBox("Zentrola",
                                   "No se pudo guardar el archivo\n" + std::string(path.utf8_str()) +
                                       "\nLa carpeta no existe.\n\n"
                                       "Puede guardarlo con otro nombre o en otra carpeta con \"Guardar como\".",
                                   wxNO));
    EXPECT_EQ(frame->GetCurrentFileName(), path);
    EXPECT_TRUE(AnyModified());
}

TEST_F(FileCommandsTest, CancellingADialogChangesNothing)
{
    // Only the serial table is left modified. That makes Open ask its question and lets the NEC
    // flag show that nothing else was touched.
    LoadAllFromProgram({"N1 20DF10EF R 1", "XNL1|TV"});
    SetAllModified(false);
    Get<ListaComandosSerial>().SetModified(true);
    const ProgramLines program = CollectProgramLines(false);
    const struct {
        const char* how;
        int command;
        Dialog dialog;
        bool asksFirst;
    } cases[] = {
        {"Abrir", wxID_OPEN, Dialog::Open, true},
        {"Mezclar", kMergeCommand, Dialog::Open, false},
        {"Guardar", wxID_SAVE, Dialog::Save, false},
        {"Guardar como", wxID_SAVEAS, Dialog::Save, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Only Open asks first, since it replaces the tables. wxNO lets it go on to the file
        // dialog, which is then cancelled. Merge keeps the tables and does not ask.
        if (c.asksFirst) {
            wxTEST_DIALOG(Command(c.command), ExpectMessageBox("ATENCION", kUnsavedQuestion, wxNO),
                          ExpectProgramFileDialog(c.dialog, wxString(), wxID_CANCEL));
        } else {
            wxTEST_DIALOG(Command(c.command), ExpectProgramFileDialog(c.dialog, wxString(), wxID_CANCEL));
        }
        EXPECT_EQ(frame->GetCurrentFileName(), wxString());
        EXPECT_EQ(CollectProgramLines(false), program);
        EXPECT_TRUE(Get<ListaComandosSerial>().IsModified());
        EXPECT_FALSE(Get<ListaComandosIRNEC>().IsModified());
    }
    // No case wrote a program, nor the recent-files store that SetUp points into this folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(FileCommandsTest, OpenReplacesTheTables)
{
    // S9 is in the old tables but not in the file, so an empty serial table afterwards shows Open
    // replaced the tables rather than merged into them.
    LoadAllFromProgram({"N9 20DF10EF R 1", "S9 X"});
    SetAllModified(false);
    const wxString path = WriteFile("casa.zolp", {"N1 11111111 N 2", "XNL1|Radio"});
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectProgramFileDialog(Dialog::Open, path)); // nothing changed: no question
    EXPECT_EQ(frame->GetCurrentFileName(), path);
    EXPECT_EQ(CollectProgramLines(false)[0], "N1 11111111 N 2");
    EXPECT_EQ(Get<ListaComandosSerial>().GetGrid()->GetNumberRows(), 0);
    EXPECT_FALSE(AnyModified());
}

TEST_F(FileCommandsTest, OpenWithChangesAnsweredNoKeepsEverything)
{
    LoadAllFromProgram({"N9 20DF10EF R 1"});
    frame->SetCurrentFileName(PathOf("antes.zolp"));
    const ProgramLines program = CollectProgramLines(false);
    // wxCANCEL stops Open at the question, so no file dialog hook is needed, and one appearing
    // would fail the test.
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectMessageBox("ATENCION", kUnsavedQuestion, wxCANCEL));
    EXPECT_EQ(CollectProgramLines(false), program);
    EXPECT_EQ(frame->GetCurrentFileName(), PathOf("antes.zolp"));
    EXPECT_TRUE(AnyModified());
}

TEST_F(FileCommandsTest, OpenOfAFileThatCannotBeReadEmptiesTheName)
{
    LoadAllFromProgram({"N9 20DF10EF R 1"});
    SetAllModified(false);
    frame->SetCurrentFileName(PathOf("antes.zolp"));
    const ProgramLines program = CollectProgramLines(false);
    const wxString path = WriteFile("borrado.zolp", {"N1 11111111 N 2"});
    // The dialog accepts the file while it exists, then the read fails. The name is emptied, while
    // the tables keep their old rows and their cleared flags.
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectProgramFileDialog(Dialog::Open, path, wxID_OK, true),
                  ExpectMessage("Error leyendo el archivo"));
    EXPECT_EQ(frame->GetCurrentFileName(), wxString());
    EXPECT_EQ(CollectProgramLines(false), program);
    EXPECT_FALSE(AnyModified());
}

TEST_F(FileCommandsTest, MergeAddsCommandRowsAndMarksEveryTable)
{
    // Raw codes of 1024 characters each: aa in the current tables and bb in the merged file.
    const std::string aa(1024, 'A'), bb(1024, 'B');
    LoadAllFromProgram({"N1 20DF10EF R 1", "C1 " + aa, "S1 PWR ON", "B1 0 1"});
    SetAllModified(false);
    frame->SetCurrentFileName(PathOf("casa.zolp"));
    // The file holds one record of each kind. Only the three command rows N7, C7 and S7 are added;
    // buttons, macros, speed, aliases and the other records are not.
    const wxString path = WriteFile("otro.zolp", {"B7 1 2", "M7 N1", "N7 11111111 N 2", "XNL7|Radio", "C7 " + bb,
                                                  "S7 VOL  UP", "V1 9600", "A7 00FF00FF", "R PORT 80"});
    // Collected before the merge; the expected list is this with three lines inserted.
    const ProgramLines before = CollectProgramLines(true);
    wxTEST_DIALOG(Command(kMergeCommand), ExpectProgramFileDialog(Dialog::Open, path));
    EXPECT_EQ(frame->GetCurrentFileName(), PathOf("casa.zolp"));
    // Every table is marked modified after a merge, even those that gained no row.
    EXPECT_TRUE(AllTablesModified());

    // Inserting from the highest index down leaves lower positions as they were in before. So N7
    // lands before the original element 2, C7 before 3 and S7 before 4.
    ProgramLines expected = before;
    expected.insert(expected.begin() + 4, "S7 VOL  UP");
    expected.insert(expected.begin() + 3, "C7 " + bb);
    expected.insert(expected.begin() + 2, "N7 11111111 N 2");
    EXPECT_EQ(CollectProgramLines(true), expected);
    EXPECT_EQ(Get<ListaComandosIRNEC>().GetGrid()->GetCellValue(1, 0), "Radio");
    // The raw codes the grid does not show are merged too, the new one after the existing one.
    EXPECT_EQ(Get<ListaComandosIRCrudos>().RawCodes(), (std::vector<std::string>{aa, bb}));
}

TEST_F(FileCommandsTest, MergedRowsWithANumberInUseTakeTheNextFreeOneWithTheirLabels)
{
    // The merged N1 collides with the existing N1. N2 is taken as well, so the merged row becomes
    // 3, the next free number.
    LoadAllFromProgram({"N1 20DF10EF R 1", "XNL1|TV encender", "N2 20DF40BF R 1"});
    const wxString path = WriteFile("otro.zolp", {"N1 11111111 N 2", "XNL1|Radio"});
    // Called directly, so no file dialog is involved; the renumbering is reported by message.
    wxTEST_DIALOG(EXPECT_TRUE(MergeProgramFile(path)),
                  ExpectMessage("Filas con un n\xFAmero ya usado, renumeradas:\nN1 de otro.zolp ? N3"));
    wxGrid& nec = *Get<ListaComandosIRNEC>().GetGrid();
    ASSERT_EQ(nec.GetNumberRows(), 3);
    EXPECT_EQ(nec.GetCellValue(0, 0), "TV encender");
    EXPECT_EQ(nec.GetCellValue(2, 0), "Radio");
    // The renumbered row is appended as row index 2 with number 3 and keeps its own label.
    EXPECT_EQ(nec.GetCellValue(2, 1), "3");
}

// Rows sharing a number are saved after a warning, and each keeps its label.
TEST_F(FileCommandsTest, SaveWarnsOfSharedNumbersAndTheLabelsSurviveAReopen)
{
    // Two rows share number 4, each with its own label record.
    LoadAllFromProgram({"N4 20DF10EF R 1", "XNL4|Ventilador", "N4 20DF40BF R 1", "XNL4|Luz"});
    frame->SetCurrentFileName(PathOf("casa.zolp"));
    wxTEST_DIALOG(Command(wxID_SAVE),
                  ExpectMessage("Aviso: el n\xFAmero 4 est\xE1 en las filas 1 y 2 de LISTA DE COMANDOS INFRARROJOS "
                                "NEC: el controlador guarda un solo registro por n\xFAmero."));
    EXPECT_FALSE(AnyModified());
    // Reopens the file just saved under the current name, to check each label returns to its own
    // row despite the shared number.
    ASSERT_TRUE(OpenProgramFile(*frame));
    wxGrid& nec = *Get<ListaComandosIRNEC>().GetGrid();
    EXPECT_EQ(nec.GetCellValue(0, 0), "Ventilador");
    EXPECT_EQ(nec.GetCellValue(1, 0), "Luz");
}

TEST_F(FileCommandsTest, MergeOfAFileThatCannotBeReadChangesNothing)
{
    LoadAllFromProgram({"N1 20DF10EF R 1"});
    SetAllModified(false);
    const ProgramLines program = CollectProgramLines(false);
    // The file never existed, so the merge returns false and reports the read error.
    wxTEST_DIALOG(EXPECT_FALSE(MergeProgramFile(PathOf("missing.zolp"))), ExpectMessage("Error leyendo el archivo"));
    EXPECT_EQ(CollectProgramLines(false), program);
    EXPECT_FALSE(AnyModified());
}

TEST_F(FileCommandsTest, NewClearsTablesFlagsAndName)
{
    // The example program is loaded, so the tables start modified and New must ask.
    LoadAllFromProgram(ExampleProgram());
    frame->SetCurrentFileName(PathOf("casa.zolp"));
    wxTEST_DIALOG(Command(wxID_NEW), ExpectMessageBox("ATENCION", kUnsavedQuestion, wxNO));
    EXPECT_EQ(frame->GetCurrentFileName(), wxString());
    EXPECT_FALSE(AnyModified());
    // Twelve remote parameters at their defaults, no speed, no other row.
    EXPECT_EQ(CollectProgramLines(false).size(), 12u);
    Command(wxID_NEW); // nothing changed since: no question
}

TEST_F(FileCommandsTest, TheExampleSurvivesOpenAndSaveByteForByte)
{
    const wxString example = wxString::FromUTF8(ExamplePath());
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectProgramFileDialog(Dialog::Open, example));
    ASSERT_EQ(frame->GetCurrentFileName(), example);
    const wxString copy = PathOf("copia.zolp");
    wxTEST_DIALOG(Command(wxID_SAVEAS),
                  ExpectProgramFileDialog(Dialog::Save, copy, wxID_OK, false, wxASCII_STR("ejemplo.zolp")));
    EXPECT_EQ(Bytes(copy), Bytes(example));
}

TEST_F(FileCommandsTest, TheStartupFileIsOpenedWithTheWindow)
{
    const wxString path = WriteFile("inicio.zolp", {"N1 11111111 N 2", "XNL1|Radio"});
    // The window is rebuilt with the file as its startup file.
    CloseFrame();
    OpenFrame(path);
    EXPECT_EQ(frame->GetCurrentFileName(), path);
    EXPECT_EQ(Get<ListaComandosIRNEC>().GetGrid()->GetCellValue(0, 0), "Radio");
    EXPECT_FALSE(AnyModified());
}

TEST_F(FileCommandsTest, AStartupFileThatCannotBeReadIsReportedOnceTheWindowStands)
{
    CloseFrame();
    // The recorder exists before the window so it catches the message raised after the window
    // appears. Yielding again afterwards gives any second message time to arrive, and the exact
    // comparison would then fail.
    MessageRecorder messages;
    OpenFrame(PathOf("missing.zolp"));
    EXPECT_TRUE(YieldUntil([&] { return !messages.Texts().empty(); }));
    YieldBriefly();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error leyendo el archivo"}));
    EXPECT_EQ(frame->GetCurrentFileName(), wxString());
    // Nothing was loaded: the button table has no rows.
    EXPECT_EQ(Get<ListaBotones>().GetGrid()->GetNumberRows(), 0);
    EXPECT_FALSE(AnyModified());
}

} // namespace
