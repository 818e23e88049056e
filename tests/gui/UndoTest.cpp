// Undo and redo in the main window: every kind of change, across tables,
// many steps deep, and the modified mark that follows the saved state.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/uiaction.h>

#include "app/UnsavedChangesQuestion.h"
#include "app/FileCommands.h"
#include "wxtext/WxText.h"
#include "tables/ListaBotones.h"
#include "tables/ListaComandosIRCrudos.h"
#include "tables/ListaComandosIRNEC.h"
#include "tables/ListaComandosSerial.h"
#include "tables/UndoHistory.h"
#include "tests/gui/EditorFixture.h"

namespace {

class UndoTest : public EditorTest {
protected:
    // The whole program as text, labels included: what undo must restore.
    static ProgramLines Program() { return CollectProgramLines(false); }

    void Undo() { Command(wxID_UNDO); }
    void Redo() { Command(wxID_REDO); }

    void Commit(Lista& table) { table.GetGrid()->DisableCellEditControl(); }

    void Add(Lista& table) { PressButton(*table.FindWindow(kAddRowButtonId)); }
    void DeleteRow(Lista& table, int row)
    {
        table.GetGrid()->SelectRow(row);
        PressButton(*table.FindWindow(kDeleteRowButtonId));
    }
    // A row that a macro uses: "Eliminar" asks first, and the answer is yes.
    void DeleteUsedRow(Lista& table, int row)
    {
        table.GetGrid()->SelectRow(row);
        wxTEST_DIALOG(PressButton(*table.FindWindow(kDeleteRowButtonId)), wxExpectModal<wxMessageDialog>(wxYES));
    }
};

TEST_F(UndoTest, EveryChangeIsUndoneAndRedoneStepByStepAcrossTables)
{
    const wxString path = WriteFile("casa.zolp", ExampleProgram());
    frame->SetCurrentFileName(path);
    ASSERT_TRUE(OpenProgramFile(*frame));
    std::vector<ProgramLines> states{Program()};

    Lista& nec = Get<ListaComandosIRNEC>();
    Lista& buttons = Get<ListaBotones>();
    Lista& serial = Get<ListaComandosSerial>();
    const std::function<void()> changes[] = {
        [&] {
            TypeIntoCell(*nec.GetGrid(), 0, 0, "Tele");
            Commit(nec);
        },
        [&] { Add(buttons); },
        [&] {
            TypeIntoCell(*buttons.GetGrid(), 2, 1, "9");
            Commit(buttons);
        },
        [&] { DeleteUsedRow(serial, 0); },
        [&] { DeleteUsedRow(nec, 1); },
    };
    for (const auto& change : changes) {
        change();
        states.push_back(Program());
        ASSERT_NE(states.back(), states[states.size() - 2]) << "the change changed nothing";
    }
    for (size_t step = states.size() - 1; step > 0; --step) {
        Undo();
        EXPECT_EQ(Program(), states[step - 1]) << "after undoing change " << step;
    }
    EXPECT_FALSE(CanUndoEdit());
    EXPECT_FALSE(AnyModified()); // back at the program as opened
    for (size_t step = 1; step < states.size(); ++step) {
        Redo();
        EXPECT_EQ(Program(), states[step]) << "after redoing change " << step;
    }
    EXPECT_TRUE(AnyModified());
}

TEST_F(UndoTest, TheCursorGoesToTheChangeAndTheModifiedMarkFollowsTheSave)
{
    const wxString path = WriteFile("casa.zolp", ExampleProgram());
    frame->SetCurrentFileName(path);
    ASSERT_TRUE(OpenProgramFile(*frame));
    Lista& nec = Get<ListaComandosIRNEC>();
    TypeIntoCell(*nec.GetGrid(), 2, 1, "33");
    Commit(nec);
    nec.GetGrid()->SetGridCursor(0, 0);
    EXPECT_TRUE(AnyModified());

    Command(wxID_SAVE); // the file is known: no dialog
    EXPECT_FALSE(AnyModified());
    EXPECT_TRUE(CanUndoEdit()) << "saving keeps the history";

    Undo();
    EXPECT_EQ(nec.GetGrid()->GetGridCursorCoords(), wxGridCellCoords(2, 1));
    EXPECT_EQ(nec.GetGrid()->GetCellValue(2, 1), "3");
    EXPECT_TRUE(AnyModified());
    EXPECT_TRUE(nec.IsModified());
    Redo();
    EXPECT_FALSE(AnyModified()) << "back at the saved state";
    EXPECT_TRUE(OpenProgramMayBeDropped(*frame)) << "closing now asks nothing";
}

TEST_F(UndoTest, AMergeIsOneStepAndOpenStartsAFreshHistory)
{
    const wxString extra =
        WriteFile("extra.zolp", {"N40 00FF00FF R 1", "XNL40|Radio", "C41 " + std::string(1024, 'F'), "S42 PWR"});
    const ProgramLines before = Program();
    ASSERT_TRUE(MergeProgramFile(extra));
    EXPECT_NE(Program(), before);
    Undo();
    EXPECT_EQ(Program(), before);
    EXPECT_FALSE(CanUndoEdit());

    Redo();
    frame->SetCurrentFileName(extra);
    ASSERT_TRUE(OpenProgramFile(*frame));
    EXPECT_FALSE(CanUndoEdit());
    EXPECT_FALSE(CanRedoEdit());
}

TEST_F(UndoTest, ARawCodeComesBackWithItsRow)
{
    LoadAllFromProgram(
        {"C1 " + std::string(1024, 'A'), "C2 " + std::string(1024, 'B'), "C3 " + std::string(1024, 'F')});
    ResetEditHistory();
    auto& raw = Get<ListaComandosIRCrudos>();
    const std::vector<std::string> codes = raw.RawCodes();
    ASSERT_EQ(codes.size(), 3u);
    DeleteRow(raw, 1);
    EXPECT_EQ(raw.RawCodes().size(), 2u);
    Undo();
    EXPECT_EQ(raw.RawCodes(), codes);
    EXPECT_EQ(raw.GetGrid()->GetCellValue(1, 1), "2");
}

TEST_F(UndoTest, CtrlZAndCtrlYTypedOnTheKeyboard)
{
    Lista& serial = Get<ListaComandosSerial>();
    LoadAllFromProgram({"S1 PWR"});
    ResetEditHistory();
    wxGrid& grid = *serial.GetGrid();
    grid.SetFocus();
    grid.SetGridCursor(0, 2);
    YieldBriefly();

    wxUIActionSimulator input;
    input.Text("OFF");
    ASSERT_TRUE(YieldUntil([&] { return grid.IsCellEditControlShown(); }));
    input.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return grid.GetCellValue(0, 2) == "OFF"; }));

    input.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(YieldUntil([&] { return grid.GetCellValue(0, 2) == "PWR"; }));
    input.Char('y', wxMOD_CONTROL);
    EXPECT_TRUE(YieldUntil([&] { return grid.GetCellValue(0, 2) == "OFF"; }));
}

} // namespace
