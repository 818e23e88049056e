// Review, where-used, the NEC code inspector and the import in the main
// window: real windows, dialogs answered by expectations.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/toolbar.h>

#include "app/CommandIds.h"
#include "app/ExportCommand.h"
#include "app/ImportCommand.h"
#include "app/ImportDialog.h"
#include "app/ReviewWindow.h"
#include "tables/ListaBotones.h"
#include "tables/ListaComandosIRNEC.h"
#include "tables/ListaComandosSerial.h"
#include "tables/ListaMacros.h"
#include "tables/UndoHistory.h"
#include "irformats/SourceFormat.h"
#include "tests/gui/EditorFixture.h"

namespace {

using ReviewCommandsTest = EditorTest;

// Button B2 names macro 9, which does not exist. NEC row 2 (N13) is the code that the status bar
// and the review call not inverted. M2, B1 and B2 are named as the users of N12 and S3.
const ProgramLines kProgram = {"B1 0 2",           "XBL1|Luz",      "B2 1 2 9",         "XBL2|Cine",
                               "M2 N12 S3",        "XML2|Encender", "N12 20DF10EF R 1", "XNL12|Televisor",
                               "N13 20001000 R 1", "XNL13|Raro",    "S3 PWR ON",        "XSL3|Proyector"};

// Field 2 holds the text about the cell under the grid cursor; field 0, used for import and
// export, holds outcomes.
std::string Status(MyFrame& frame, int field = 2)
{
    return FromWx(frame.GetStatusBar()->GetStatusText(field));
}

// A question of a message box: its text is kept and the answer given.
class ExpectQuestion : public wxExpectModalBase<wxMessageDialog, ExpectQuestion> {
public:
    // The message is written through a pointer to a string owned by the test.
    ExpectQuestion(std::string* text, int answer) : text(text), answer(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *text = FromWx(dialog->GetMessage());
        // Every question answered through this expectation must have No as its default button.
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxNO_DEFAULT);
        return answer;
    }

private:
    std::string* text;
    int answer;
};

TEST_F(ReviewCommandsTest, CommandsStandInTheMenuAndTheToolbar)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar->FindItem(kReviewProgramCommand), nullptr);
    EXPECT_EQ(FromWx(bar->FindItem(kReviewProgramCommand)->GetItemLabelText()), "Revisar programa");
    EXPECT_EQ(FromWx(bar->FindItem(kImportIrCodesCommand)->GetItemLabelText()),
              "Importar c\xF3"
              "digos IR...");
    EXPECT_NE(frame->GetToolBar()->FindById(kReviewProgramCommand), nullptr);
}

// The review opens a named pane inside the frame. Activating a finding moves the cursor, selection
// and focus to the cell that the finding names.
TEST_F(ReviewCommandsTest, ReviewListsFindingsAndActivatingOneGoesToItsCell)
{
    LoadAllFromProgram(kProgram);
    Command(kReviewProgramCommand);
    auto* window = dynamic_cast<ReviewWindow*>(wxWindow::FindWindowByName("ReviewWindow", frame));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    // A pane below the tables, not a window over them.
    EXPECT_EQ(window->GetParent(), frame);
    // The pane must not overlap the tables' column on screen.
    EXPECT_FALSE(window->GetScreenRect().Intersects(frame->GetColumn()->GetScreenRect()));
    const Findings& findings = window->Shown();
    ASSERT_EQ(window->List()->GetItemCount(), static_cast<int>(findings.size()));
    // The button's missing macro 9 and the NEC code without inverted command.
    const auto missing = std::find_if(findings.begin(), findings.end(), [](const Finding& f) {
        return f.message.find("La macro 9 no existe") != std::string::npos;
    });
    ASSERT_NE(missing, findings.end());
    // List rows follow the Findings order (the counts are asserted equal), so the finding's index
    // is its list row.
    const long item = static_cast<long>(missing - findings.begin());
    // The second column gives the location. "fila 2, columna Macros" is grid row 1, column 3, as
    // checked below.
    EXPECT_EQ(FromWx(window->List()->GetItemText(item, 1)), "LISTA DE BOTONES, fila 2, columna Macros");

    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, window->List()->GetId());
    activated.SetEventObject(window->List());
    // m_itemIndex is set directly so the event carries the row, as it would when the list raises
    // it.
    activated.m_itemIndex = item;
    window->List()->ProcessWindowEvent(activated);
    wxGrid* grid = Get<ListaBotones>().GetGrid();
    EXPECT_EQ(grid->GetGridCursorRow(), 1);
    EXPECT_EQ(grid->GetGridCursorCol(), 3);
    EXPECT_TRUE(grid->IsInSelection(1, 3));
    // Focus is checked after a yield. It may rest on the grid or on its inner grid window.
    YieldBriefly();
    EXPECT_TRUE(wxWindow::FindFocus() == grid || wxWindow::FindFocus() == grid->GetGridWindow());

    // The same window comes back, reviewed again.
    Get<ListaBotones>().GetGrid()->SetCellValue(1, 3, "2");
    Command(kReviewProgramCommand);
    // Running the review again reuses the existing pane instead of opening a second one.
    EXPECT_EQ(wxWindow::FindWindowByName("ReviewWindow", frame), window);
    EXPECT_EQ(window->Shown().size(), findings.size());
}

// The status bar decodes the NEC code under the cursor, flags a code that is not inverted, and
// lists a row's users or says it has none.
TEST_F(ReviewCommandsTest, StatusBarDecodesCodesAndNamesUsers)
{
    LoadAllFromProgram(kProgram);
    wxGrid* nec = Get<ListaComandosIRNEC>().GetGrid();
    nec->SetGridCursor(0, 2);
    // rfind from position 0 tests that the status starts with this text.
    EXPECT_EQ(Status(*frame).rfind("NEC est\xE1ndar: direcci\xF3n 0x04, comando 0x08 \xB7 bytes 04 FB 08 F7", 0), 0u)
        << Status(*frame);
    nec->SetGridCursor(1, 2);
    EXPECT_NE(Status(*frame).find("no est\xE1 invertido"), std::string::npos) << Status(*frame);
    nec->SetGridCursor(0, 0);
    // The first column of a used NEC row names every user, macros first.
    EXPECT_EQ(Status(*frame), "Usado por: MACRO Encender (M2), BOTON Luz (B1), BOTON Cine (B2)");
    nec->SetGridCursor(1, 1);
    EXPECT_EQ(Status(*frame), "Sin uso: ninguna macro usa este comando");
}

// Deleting a row that something uses asks first: No keeps the row and Yes removes it. An unused
// NEC row is removed without a question.
TEST_F(ReviewCommandsTest, DeletingAUsedRowAsksFirstAndNamesItsUsers)
{
    LoadAllFromProgram(kProgram);
    ListaComandosSerial& serial = Get<ListaComandosSerial>();
    serial.GetGrid()->SelectRow(0);
    auto* remove = dynamic_cast<wxButton*>(serial.FindWindow(kDeleteRowButtonId));
    ASSERT_NE(remove, nullptr);
    std::string question;
    wxTEST_DIALOG(PressButton(*remove), ExpectQuestion(&question, wxID_NO));
    EXPECT_EQ(question,
              "La fila 1 (Proyector, S3) la usan: MACRO Encender (M2), BOTON Luz (B1), BOTON Cine (B2).\n"
              "\xBF"
              "Eliminarla de todos modos?");
    EXPECT_EQ(serial.GetGrid()->GetNumberRows(), 1);

    serial.GetGrid()->SelectRow(0);
    wxTEST_DIALOG(PressButton(*remove), ExpectQuestion(&question, wxID_YES));
    EXPECT_EQ(serial.GetGrid()->GetNumberRows(), 0);

    // A row nothing uses goes without a question.
    ListaComandosIRNEC& nec = Get<ListaComandosIRNEC>();
    nec.GetGrid()->SelectRow(1);
    PressButton(*dynamic_cast<wxButton*>(nec.FindWindow(kDeleteRowButtonId)));
    EXPECT_EQ(nec.GetGrid()->GetNumberRows(), 1);
}

// Writing to the controller asks a question that includes the review's counts and findings.
// Answering No must send nothing to the simulated controller.
TEST_F(ReviewCommandsTest, WriteQuestionListsErrorsAndWarnings)
{
    LoadAllFromProgram(kProgram);
    SimController& controller = StartSim();
    std::string question;
    wxTEST_DIALOG(Command(kWriteToControllerCommand), ExpectQuestion(&question, wxID_NO));
    EXPECT_NE(question.find("\nRevisar programa encuentra 1 error, 1 aviso:\nERROR LISTA DE BOTONES, fila 2, columna "
                            "Macros: La macro 9 no existe"),
              std::string::npos)
        << question;
    EXPECT_NE(question.find("\nAVISO LISTA DE COMANDOS INFRARROJOS NEC, fila 2, columna C\xF3"
                            "digo NEC: "),
              std::string::npos)
        << question;
    // The question must end with the write prompt, its last 8 bytes.
    EXPECT_EQ(question.substr(question.size() - 8), "\xBFGrabar?");
    EXPECT_TRUE(controller.CommandsReceived().empty());
}

// The preview, answered by the test: it may tick the repair box first.
class ExpectImportPreview : public wxExpectModalBase<ImportDialog, ExpectImportPreview> {
public:
    ExpectImportPreview(bool repair, int answer, std::size_t* shown) : repair(repair), answer(answer), shown(shown) {}

protected:
    // The code list count is copied out for the test. One of the file's entries must appear among
    // the refusals.
    int OnInvoked(ImportDialog* dialog) const override
    {
        *shown = static_cast<std::size_t>(dialog->CodeList()->GetItemCount());
        EXPECT_EQ(dialog->RefusalList()->GetItemCount(), 1);
        // Ticking repair changes nothing until Replan recomputes the plan that the dialog will
        // apply.
        if (repair) {
            dialog->RepairBox()->SetValue(true);
            dialog->Replan();
        }
        return answer;
    }

private:
    bool repair;
    int answer;
    std::size_t* shown;
};

// A cancelled preview adds nothing and leaves the modified flag clear. An accepted one adds the
// codes after the existing N12 and N13, as N14 and N15. With repair, the "TV/AV" name becomes
// "TV-AV".
TEST_F(ReviewCommandsTest, ImportShowsThePreviewAndAddsRowsOnlyWhenAccepted)
{
    LoadAllFromProgram(kProgram);
    SetAllModified(false);
    const std::string source = (folder / "tv.ir").string();
    std::ofstream(source) << "Filetype: IR signals file\nVersion: 1\n#\nname: Power\ntype: parsed\nprotocol: NEC\n"
                             "address: 04 00 00 00\ncommand: 09 00 00 00\n#\nname: TV/AV\ntype: parsed\n"
                             "protocol: NECext\naddress: 04 00 00 00\ncommand: 0B 00 00 00\n#\nname: Sam\n"
                             "type: parsed\nprotocol: Samsung32\naddress: 07 00 00 00\ncommand: 02 00 00 00\n";
    std::size_t shown = 0;
    // The return value counts the rows added, 0 on cancel.
    wxTEST_DIALOG(EXPECT_EQ(ImportFiles(*frame, {source}), 0u), ExpectImportPreview(false, wxID_CANCEL, &shown));
    EXPECT_EQ(shown, 2u);
    wxGrid* nec = Get<ListaComandosIRNEC>().GetGrid();
    EXPECT_EQ(nec->GetNumberRows(), 2);
    EXPECT_FALSE(Get<ListaComandosIRNEC>().IsModified());

    wxTEST_DIALOG(EXPECT_EQ(ImportFiles(*frame, {source}), 2u), ExpectImportPreview(true, wxID_OK, &shown));
    ASSERT_EQ(nec->GetNumberRows(), 4);
    EXPECT_EQ(FromWx(nec->GetCellValue(2, 0)), "Power");
    EXPECT_EQ(FromWx(nec->GetCellValue(2, 1)), "14");
    EXPECT_EQ(FromWx(nec->GetCellValue(3, 0)), "TV-AV");
    EXPECT_EQ(FromWx(nec->GetCellValue(3, 2)), "2000D02F");
    EXPECT_EQ(FromWx(nec->GetCellValue(3, 3)), "R");
    EXPECT_TRUE(Get<ListaComandosIRNEC>().IsModified());
    EXPECT_EQ(Status(*frame, 0),
              "Importados 2 c\xF3"
              "digos NEC (N14 a N15)");

    // The whole import is one step of its own: the row added after it goes
    // first, then the import.
    PressButton(*Get<ListaComandosIRNEC>().FindWindow(kAddRowButtonId));
    ASSERT_EQ(nec->GetNumberRows(), 5);
    ASSERT_TRUE(UndoEdit());
    EXPECT_EQ(nec->GetNumberRows(), 4);
    ASSERT_TRUE(UndoEdit());
    EXPECT_EQ(nec->GetNumberRows(), 2);
    // Undoing back to before the import also restores the unmodified flag set by
    // SetAllModified(false) above.
    EXPECT_FALSE(Get<ListaComandosIRNEC>().IsModified());
    ASSERT_TRUE(RedoEdit());
    EXPECT_EQ(nec->GetNumberRows(), 4);
}

// "Exportar códigos IR..." writes what `zentrola-cli export` writes: reading
// the file back gives the program's codes with their labels.
TEST_F(ReviewCommandsTest, ExportWritesTheProgramsCodesToAFlipperFile)
{
    LoadAllFromProgram(
        {"N1 20DF10EF R 1", "XNL1|TV encender", "N2 20DF906F R 1", "XNL2|Mute", "A1 20DF40BF", "XAL1|Volumen"});
    const std::string path = (folder / "casa.ir").string();
    ASSERT_TRUE(ExportCodesTo(path));
    // The file is read back in program order, so the third code is the one from the A row.
    const SourceReading back = ReadSource(path, "");
    ASSERT_EQ(back.codes.size(), 3u);
    EXPECT_EQ(back.codes[0].code, 0x20DF10EFu);
    EXPECT_EQ(back.codes[2].code, 0x20DF40BFu);
    EXPECT_EQ(Status(*frame, 0),
              "Exportados 3 c\xF3"
              "digos NEC a casa.ir");

    // With no NEC codes left, the export shows a message, writes no file and returns false.
    ClearAllRows();
    LoadAllFromProgram({"S1 PWR"});
    wxTEST_DIALOG(EXPECT_FALSE(ExportCodesTo((folder / "nada.ir").string())),
                  ExpectMessage("Ning\xFAn c\xF3"
                                "digo NEC para exportar: no se escribe el archivo."));
}

} // namespace
