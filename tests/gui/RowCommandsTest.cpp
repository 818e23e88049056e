// The row commands of the tables: insert above, duplicate, move, copy and
// paste rows as program text, and the keyboard on button cells.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/uiaction.h>

#include "wxtext/WxText.h"
#include "tables/ListaComandosIRNEC.h"
#include "tables/ListaComandosSerial.h"
#include "tables/FindInTables.h"
#include "tables/ListaVelocidadesSerial.h"
#include "tables/RowCommands.h"
#include "tables/RowQuestions.h"
#include "tables/UndoHistory.h"
#include "tests/gui/EditorFixture.h"
#include "tests/support/SampleTables.h"

namespace {

class RowCommandsTest : public EditorTest {
protected:
    // Looks the button up among the table's child windows by its id and presses it as a user
    // would.
    void Press(Lista& table, int id) { PressButton(*table.FindWindow(id)); }
    // Reads column 1 of every row from top to bottom, so a test can compare the numbering in
    // display order.
    static std::vector<std::string> Numbers(Lista& table)
    {
        std::vector<std::string> numbers;
        wxGrid* grid = table.GetGrid();
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            numbers.push_back(FromWx(grid->GetCellValue(row, 1)));
        return numbers;
    }
    // Gives "(none)" when the clipboard cannot be opened or holds no text, so a wait loop can tell
    // an empty clipboard from text that has not arrived yet.
    static std::string ClipboardText()
    {
        wxClipboardLocker open;
        wxTextDataObject data;
        if (!open || !wxTheClipboard->GetData(data))
            return "(none)";
        return FromWx(data.GetText());
    }
};

TEST_F(RowCommandsTest, EachRowButtonIsOneStepAndLeavesTheCursorOnItsRow)
{
    LoadAllFromProgram({"S1 A", "S2 B", "S3 C"});
    // With the history emptied, the single undo after each press must bring back exactly the three
    // loaded rows.
    ResetEditHistory();
    auto& serial = Get<ListaComandosSerial>();
    wxGrid& grid = *serial.GetGrid();
    // Each case gives the cursor row before the press, the button, the numbers expected afterwards
    // and the cursor row afterwards. For example, insert above at row 1 puts number 4 (highest 3
    // plus 1) at index 1 and leaves the cursor there.
    const struct {
        const char* name;
        int cursorRow;
        int button;
        std::vector<std::string> numbers;
        int cursorAfter;
    } cases[] = {
        // A new row is numbered after the highest.
        {"insert above", 1, kInsertRowButtonId, {"1", "4", "2", "3"}, 1},
        // The copy takes the next number no row has.
        {"duplicate", 0, kDuplicateRowButtonId, {"1", "4", "2", "3"}, 1},
        {"move up", 2, kMoveRowUpButtonId, {"1", "3", "2"}, 1},
        {"move down", 0, kMoveRowDownButtonId, {"2", "1", "3"}, 1},
        {"move up at the top", 0, kMoveRowUpButtonId, {"1", "2", "3"}, 0},
    };
    // Each case starts from rows 1, 2, 3 because the undo at its end restores them; the cursor
    // column is set again each time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetGridCursor(c.cursorRow, 2);
        Press(serial, c.button);
        EXPECT_EQ(Numbers(serial), c.numbers);
        EXPECT_EQ(grid.GetGridCursorRow(), c.cursorAfter);
        // One undo must restore the whole change, which shows the button made a single step.
        Command(wxID_UNDO);
        EXPECT_EQ(Numbers(serial), (std::vector<std::string>{"1", "2", "3"}));
    }
    // "Agregar" also puts the cursor on the new row's first cell.
    Press(serial, kAddRowButtonId);
    // Three rows exist, so the added row is index 3 and the cursor goes to its column 0.
    EXPECT_EQ(grid.GetGridCursorCoords(), wxGridCellCoords(3, 0));
}

// "Eliminar" takes the rows of the selected cells, else the cursor's row in
// the table being worked in; with nothing chosen it says what to choose.
TEST_F(RowCommandsTest, EliminarDeletesTheRowsOfTheSelectedCells)
{
    enum class Choice { CellBlock, CursorCell, Nothing };
    const struct {
        Choice choice;
        std::vector<std::string> left;
    } cases[] = {
        {Choice::CellBlock, {"1", "4"}},
        {Choice::CursorCell, {"1", "2", "4"}},
        {Choice::Nothing, {"1", "2", "3", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        // Every case reloads the same four rows, so deletions from an earlier case do not carry
        // over.
        ClearAllRows();
        LoadAllFromProgram({"S1 A", "S2 B", "S3 C", "S4 D"});
        auto& serial = Get<ListaComandosSerial>();
        wxGrid& grid = *serial.GetGrid();
        switch (c.choice) {
        case Choice::CellBlock:
            // Selects the column 2 cells of rows 1 and 2, so the rows numbered 2 and 3 go and 1
            // and 4 remain. The delete asks first and is answered yes.
            grid.SelectBlock(1, 2, 2, 2);
            wxTEST_DIALOG(Press(serial, kDeleteRowButtonId), wxExpectModal<wxMessageDialog>(wxID_YES));
            break;
        case Choice::CursorCell:
            // The cursor counts only in the current table: at row 2 it removes number 3 without a
            // question.
            SetCurrentTable(&serial);
            grid.SetGridCursor(2, 2);
            Press(serial, kDeleteRowButtonId);
            break;
        case Choice::Nothing:
            // With no current table and no selection, only the message appears and all four rows
            // stay.
            SetCurrentTable(nullptr);
            wxTEST_DIALOG(Press(serial, kDeleteRowButtonId), ExpectMessage(kNothingToDeleteMessage));
            break;
        }
        EXPECT_EQ(Numbers(serial), c.left);
    }
}

TEST_F(RowCommandsTest, RowsTravelAsProgramTextOnTheClipboard)
{
    LoadAllFromProgram({"N1 20DF10EF R 1", "XNL1|Tele", "N2 20DF40BF N 2", "N3 20DFC03F R 1"});
    ResetEditHistory();
    auto& nec = Get<ListaComandosIRNEC>();
    wxGrid& grid = *nec.GetGrid();
    // The grid needs the focus for the simulated keys to reach it, and the brief yield lets the
    // selection and focus events run first.
    grid.SetFocus();
    grid.SelectRow(0);
    grid.SelectRow(1, true);
    YieldBriefly();
    wxUIActionSimulator input;
    input.Char('c', wxMOD_CONTROL);
    // The key press travels through the event loop, so the clipboard is polled until the copied
    // text, including row 2, is there.
    ASSERT_TRUE(
        YieldUntil([&] { return ClipboardText() != "(none)" && ClipboardText().find("N2") != std::string::npos; }));
    // Each selected row becomes its command line followed by a label line; row 2 gets one too,
    // though its loaded text had none.
    EXPECT_EQ(ClipboardText(), "N1 20DF10EF R 1\nXNL1|Tele\nN2 20DF40BF N 2\nXNL2|IRNEC2\n");

    grid.ClearSelection();
    grid.SetGridCursor(2, 0);
    input.Char('v', wxMOD_CONTROL);
    // Numbers 1 to 3 are taken, so the two pasted rows become 4 and 5 at indices 3 and 4, with the
    // cursor on the first.
    ASSERT_TRUE(YieldUntil([&] { return grid.GetNumberRows() == 5; }));
    // Pasted rows take the next free numbers, each with its label.
    EXPECT_EQ(Numbers(nec), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(grid.GetCellValue(3, 0), "Tele");
    EXPECT_EQ(grid.GetCellValue(4, 0), "IRNEC2");
    EXPECT_EQ(grid.GetGridCursorCoords(), wxGridCellCoords(3, 0));
    // One undo removes both pasted rows together.
    Command(wxID_UNDO);
    EXPECT_EQ(grid.GetNumberRows(), 3);

    // A pasted line the table cannot read is told.
    wxTEST_DIALOG(EXPECT_TRUE(PasteProgramText(nec, "N7 20DF10EF R 1\nN8 zz\n")),
                  ExpectMessage("Error de sintaxis: N8 zz"));
    EXPECT_EQ(grid.GetNumberRows(), 4);
    Command(wxID_UNDO);

    // A table of another kind takes none of them.
    wxTEST_DIALOG(Get<ListaComandosSerial>().PasteRows(),
                  ExpectMessage("El portapapeles no tiene filas para LISTA DE COMANDOS SERIAL"));
}

TEST_F(RowCommandsTest, SpaceAndEnterOnButtonCellsDoWhatAClickDoes)
{
    TableHost host;
    auto* probe = new ProbeLista(host.Column(), 'N');
    host.Add(probe);
    probe->AddRecord("uno", "1", "A");
    probe->Relayout();
    wxGrid& grid = *probe->GetGrid();
    grid.SetFocus();
    YieldBriefly();
    wxUIActionSimulator input;
    grid.SetGridCursor(0, 4); // Probar
    // Space on the Probar cell records row 0 as tested.
    input.Char(WXK_SPACE);
    EXPECT_TRUE(YieldUntil([&] { return probe->testedRows == std::vector<int>{0}; }));
    grid.SetGridCursor(0, 3); // Aprender
    // Enter on Aprender presses the button once, and the cursor stays on that cell instead of
    // moving down as Enter normally does in a grid.
    input.Char(WXK_RETURN);
    EXPECT_TRUE(YieldUntil([&] { return probe->buttonCells.size() == 1; }));
    EXPECT_EQ(grid.GetGridCursorCoords(), wxGridCellCoords(0, 3));
}

TEST_F(RowCommandsTest, EscapeInAChoiceLeavesTheCellAndASpeedCanBeEmptied)
{
    LoadAllFromProgram({"V1 1234", "V2 9600"});
    auto& speeds = Get<ListaVelocidadesSerial>();
    wxGrid& grid = *speeds.GetGrid();
    grid.SetFocus();
    grid.SetGridCursor(0, 1);
    grid.EnableCellEditControl();
    ASSERT_TRUE(grid.IsCellEditControlShown());
    YieldBriefly();
    wxUIActionSimulator input;
    // Escape must close the open choice without changing its value, so 1234 stays.
    input.Char(WXK_ESCAPE);
    ASSERT_TRUE(YieldUntil([&] { return !grid.IsCellEditControlShown(); }));
    EXPECT_EQ(grid.GetCellValue(0, 1), "1234");

    // The empty entry takes port 2 back to no speed line.
    grid.SetGridCursor(1, 1);
    grid.EnableCellEditControl();
    // The pointer releases the reference that GetCellEditor adds to the editor.
    const wxGridCellEditorPtr editor(grid.GetCellEditor(1, 1));
    auto* box = dynamic_cast<wxComboBox*>(editor->GetControl());
    ASSERT_NE(box, nullptr);
    box->SetSelection(0);
    // Closing the editor commits the empty entry chosen at index 0.
    grid.DisableCellEditControl();
    EXPECT_EQ(grid.GetCellValue(1, 1), "");
    // A line starting with V2 would mean port 2 still has a speed line.
    for (const std::string& line : CollectProgramLines(true))
        EXPECT_NE(line.rfind("V2", 0), 0u) << line;
}

} // namespace
