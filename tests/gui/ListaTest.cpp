// The table base: layout, button cells, click routing, row buttons, fitting.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/stattext.h>

#include "wxtext/WxText.h"
#include "tables/TestButtonRenderer.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/SampleTables.h"

namespace {

// Each test builds a fresh ProbeLista with the letter 'N' inside a TableHost column and caches its
// grid, because most checks read and poke the wxGrid directly.
class ListaTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The 'N' shows up in the caption "LISTA N" checked below; without a third argument the
        // table keeps its "Probar" column, while passing false gives four columns.
        table = new ProbeLista(host.Column(), 'N');
        host.Add(table);
        grid = table->GetGrid();
    }
    // Numbers continue from the current row count, so with two rows already present the next label
    // gets "3"; the type is always "A", and Relayout runs after adding so that sizes reflect the
    // new rows.
    void AddRows(std::initializer_list<const char*> labels)
    {
        int number = grid->GetNumberRows();
        for (const char* label : labels)
            table->AddRecord(label, std::to_string(++number), "A");
        table->Relayout();
    }
    // Returns null when no window has the id or it is not a wxButton, which is why callers ASSERT
    // on the result before using it.
    wxButton* Button(int id) { return dynamic_cast<wxButton*>(table->FindWindow(id)); }

    TableHost host;
    ProbeLista* table = nullptr;
    wxGrid* grid = nullptr;
};

TEST_F(ListaTest, BuildsColumnsCaptionAndRowButtons)
{
    // Columns 3 and 4 are the button columns "Aprender" and "Probar"; the first three hold the
    // record's fields.
    const char* const headers[] = {"Etiqueta", "N\xFAmero", "Tipo", "Aprender", "Probar"};
    ASSERT_EQ(grid->GetNumberCols(), 5);
    for (int col = 0; col < 5; ++col)
        EXPECT_EQ(FromWx(grid->GetColLabelValue(col)), headers[col]);
    EXPECT_EQ(grid->GetRowLabelSize(), 32);
    EXPECT_FALSE(table->IsModified());

    // The caption is found by scanning the table's child static texts for the exact label.
    bool captionFound = false;
    for (wxWindow* child : table->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            captionFound = captionFound || text->GetLabel() == "LISTA N";
    }
    EXPECT_TRUE(captionFound);

    const struct {
        int id;
        const char* label;
    } buttons[] = {{1000, "Agregar"}, {1100, "Insertar"}, {1110, "Duplicar"},
                   {1120, "Subir"},   {1130, "Bajar"},    {1010, "Eliminar"}};
    for (const auto& expected : buttons) {
        wxButton* button = Button(expected.id);
        ASSERT_NE(button, nullptr) << expected.label;
        EXPECT_EQ(button->GetLabel(), expected.label);
        // 80 x 24, or wider when its text needs it: never cut.
        EXPECT_GE(button->GetSize().x, 80);
        EXPECT_GE(button->GetSize().x, button->GetTextExtent(button->GetLabel()).x + 12);
        EXPECT_EQ(button->GetSize().y, 24);
        // Above the grid: rows added never move them from under the mouse.
        EXPECT_LT(button->GetPosition().y + button->GetSize().y, grid->GetPosition().y);
    }
}

// Columns 3 and 4 must be read-only button cells with centred renderers, so a click never opens an
// editor there, while column 2 ("Tipo") edits through a choice list.
TEST_F(ListaTest, NewRowsHaveNumbersButtonCellsAndChoiceEditors)
{
    AddRows({"uno", "dos"});
    ASSERT_EQ(grid->GetNumberRows(), 2);
    EXPECT_TRUE(table->IsModified());
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(grid->GetRowLabelValue(row), wxString::Format("%d", row + 1));
        for (int col : {3, 4}) {
            EXPECT_TRUE(grid->IsReadOnly(row, col)) << row << "," << col;
            wxGridCellRendererPtr renderer(grid->GetCellRenderer(row, col));
            EXPECT_NE(dynamic_cast<TestButtonRenderer*>(renderer.get()), nullptr);
            int horizontal = 0, vertical = 0;
            grid->GetCellAlignment(row, col, &horizontal, &vertical);
            EXPECT_EQ(horizontal, wxALIGN_CENTRE);
            EXPECT_EQ(vertical, wxALIGN_CENTRE);
        }
        for (int col : {0, 1, 2})
            EXPECT_FALSE(grid->IsReadOnly(row, col));
        wxGridCellEditorPtr editor(grid->GetCellEditor(row, 2));
        EXPECT_NE(dynamic_cast<wxGridCellChoiceEditor*>(editor.get()), nullptr);
    }
}

TEST_F(ListaTest, AddRowWithValuesLeavesButtonCellsEmpty)
{
    // The fourth value would land in button column 3; the check below shows that it is dropped and
    // both button cells stay empty.
    table->AddRowWithValues({"Sala", "7", "B", "ignored"});
    EXPECT_EQ(grid->GetCellValue(0, 0), "Sala");
    EXPECT_EQ(grid->GetCellValue(0, 2), "B");
    EXPECT_EQ(grid->GetCellValue(0, 3), "");
    EXPECT_EQ(grid->GetCellValue(0, 4), "");
}

TEST_F(ListaTest, ClicksOnButtonCellsRouteWithoutMovingTheCursor)
{
    AddRows({"uno", "dos", "tres"});
    // Column 4 sends the row to TestRow and column 3 sends (row, col) to OnButtonCell, both
    // leaving the cursor at (0, 0); plain columns behave as a normal click and move the cursor to
    // (1, col).
    const struct {
        int col;
        std::vector<int> tested;
        std::vector<std::pair<int, int>> buttons;
        wxGridCellCoords cursorAfter;
    } cases[] = {
        {4, {1}, {}, {0, 0}},      // "Probar": TestRow
        {3, {}, {{1, 3}}, {0, 0}}, // Button column: OnButtonCell
        {0, {}, {}, {1, 0}},       // plain cell: an ordinary grid click
        {2, {}, {}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        table->testedRows.clear();
        table->buttonCells.clear();
        // The cursor is reset before each click so that cursorAfter shows whether that particular
        // click moved it.
        grid->SetGridCursor(0, 0);
        ClickCell(*grid, 1, c.col);
        EXPECT_EQ(table->testedRows, c.tested);
        EXPECT_EQ(table->buttonCells, c.buttons);
        EXPECT_EQ(grid->GetGridCursorCoords(), c.cursorAfter);
        EXPECT_FALSE(grid->IsCellEditControlShown());
    }
}

TEST_F(ListaTest, WithoutTestColumnTheLastColumnIsAnOrdinaryButtonColumn)
{
    // With false there is no "Probar" column, so column 3 is the last one and clicks on it go to
    // OnButtonCell rather than TestRow.
    auto* plain = new ProbeLista(host.Column(), 'M', false);
    host.Add(plain);
    plain->AddRecord("uno", "1", "A");
    ASSERT_EQ(plain->GetGrid()->GetNumberCols(), 4);
    ClickCell(*plain->GetGrid(), 0, 3);
    EXPECT_TRUE(plain->testedRows.empty());
    EXPECT_EQ(plain->buttonCells, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST_F(ListaTest, AgregarNeverAddsUnderABlankLastRow)
{
    // The first press on an empty table adds a row; the second finds that row blank and adds
    // nothing.
    wxButton* add = Button(1000);
    PressButton(*add);
    EXPECT_EQ(grid->GetNumberRows(), 1);
    PressButton(*add);
    EXPECT_EQ(grid->GetNumberRows(), 1);

    // Whitespace-only text such as "   " or "\t" counts as blank while " 5" does not; text in
    // column 3 counts, but the last grid column is ignored.
    const struct {
        int col;
        const char* text;
        bool adds;
    } cases[] = {
        {0, "x", true},    {1, " 5", true},  {2, "A", true},
        {0, "   ", false}, {1, "\t", false}, {3, "x", true}, // any column but the last counts
        {4, "x", false},                                     // the last grid column is not looked at
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int last = grid->GetNumberRows() - 1;
        // The last row is blanked before each case so that only c.col holds text when Agregar is
        // pressed.
        for (int col = 0; col < grid->GetNumberCols(); ++col)
            grid->SetCellValue(last, col, "");
        grid->SetCellValue(last, c.col, c.text);
        PressButton(*add);
        // For example, with last = 0 the grid should have 1 row when Agregar adds nothing and 2
        // when it adds one.
        EXPECT_EQ(grid->GetNumberRows(), last + 1 + (c.adds ? 1 : 0));
        if (c.adds)
            grid->DeleteRows(last + 1, 1);
    }
}

TEST_F(ListaTest, AgregarCountsTextStillBeingTyped)
{
    PressButton(*Button(1000));
    // The text stays in the open cell editor, uncommitted, yet Agregar still counts the row as
    // filled and keeps "Sala" in the cell.
    TypeIntoCell(*grid, 0, 0, "Sala");
    PressButton(*Button(1000));
    EXPECT_EQ(grid->GetCellValue(0, 0), "Sala");
    EXPECT_EQ(grid->GetNumberRows(), 2);
}

TEST_F(ListaTest, EliminarDeletesEverySelectedRowAfterAsking)
{
    AddRows({"a", "b", "c", "d"});
    table->SetModified(false);
    grid->SelectRow(3);
    grid->SelectRow(1, true);
    // The string is split so the hex escape ends before "Eliminar", since E is itself a hex digit
    // and would otherwise be absorbed into the escape.
    const std::string question =
        "\xBF"
        "Eliminar las 2 filas seleccionadas?";
    // Answering no must leave both the rows and the modified flag untouched.
    wxTEST_DIALOG(PressButton(*Button(1010)), ExpectMessageBox("Zentrola", question, wxNO));
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_FALSE(table->IsModified());
    wxTEST_DIALOG(PressButton(*Button(1010)), ExpectMessageBox("Zentrola", question, wxYES));
    ASSERT_EQ(grid->GetNumberRows(), 2);
    EXPECT_TRUE(table->IsModified());
    EXPECT_EQ(grid->GetCellValue(0, 0), "a");
    EXPECT_EQ(grid->GetCellValue(1, 0), "c");
    // One row asks nothing.
    grid->SelectRow(0);
    PressButton(*Button(1010));
    EXPECT_EQ(grid->GetNumberRows(), 1);
}

// Cells selected in one row are that row: "Eliminar" deletes it.
TEST_F(ListaTest, EliminarTakesTheRowOfTheSelectedCells)
{
    AddRows({"a", "b"});
    table->SetModified(false);
    // Two cells of row 0 are selected, so row 0 ("a") is the one deleted.
    grid->SelectBlock(0, 0, 0, 1);
    PressButton(*Button(1010));
    EXPECT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->GetCellValue(0, 0), "b");
    EXPECT_TRUE(table->IsModified());
}

TEST_F(ListaTest, ClearRowsKeepsTheModifiedFlag)
{
    table->ClearRows(); // nothing to clear
    EXPECT_EQ(grid->GetNumberRows(), 0);
    AddRows({"a", "b"});
    for (bool flag : {false, true}) {
        table->SetModified(flag);
        table->ClearRows();
        EXPECT_EQ(grid->GetNumberRows(), 0);
        EXPECT_EQ(table->IsModified(), flag);
        // The table is refilled so the next flag value has a row to clear.
        AddRows({"a"});
    }
}

TEST_F(ListaTest, ACommittedEditSetsModified)
{
    AddRows({"a"});
    table->SetModified(false);
    // Typing alone leaves the flag clear; only committing the editor's value sets it.
    TypeIntoCell(*grid, 0, 0, "b");
    EXPECT_FALSE(table->IsModified());
    grid->SaveEditControlValue();
    EXPECT_TRUE(table->IsModified());
}

TEST_F(ListaTest, TheGridAlwaysShowsAllRowsAndWholeTexts)
{
    AddRows({"a"});
    const wxSize oneRow = grid->GetSize();
    AddRows({"b", "c"});
    EXPECT_GT(grid->GetSize().y, oneRow.y);
    EXPECT_GE(grid->GetSize().y, grid->GetColLabelSize() + 3 * grid->GetRowSize(0));

    // A longer text typed into a cell widens its column when the cursor moves on.
    const int narrow = grid->GetColSize(0);
    TypeIntoCell(*grid, 0, 0, "una etiqueta mucho mas larga que las otras");
    grid->SetGridCursor(1, 1);
    // The widening may happen on a later turn of the event loop, hence the yield.
    EXPECT_TRUE(YieldUntil([&] { return grid->GetColSize(0) > narrow; }));
    EXPECT_GE(grid->GetColSize(0), grid->GetTextExtent(grid->GetCellValue(0, 0)).x);

    // So does a text put in by the program, at the next move of the cursor.
    const int before = grid->GetColSize(1);
    grid->SetCellValue(2, 1, "12345678901234567890");
    grid->SetGridCursor(2, 2);
    EXPECT_GT(grid->GetColSize(1), before);

    // A column the user dragged narrower is fitted again at the next move.
    const int fitted = grid->GetColSize(0);
    // This mimics a user drag by shrinking the column and sending the size event the grid emits
    // after a drag.
    grid->SetColSize(0, 20);
    wxGridSizeEvent dragged(grid->GetId(), wxEVT_GRID_COL_SIZE, grid, 0);
    grid->GetEventHandler()->ProcessEvent(dragged);
    grid->SetGridCursor(2, 1);
    // The dragged column is fitted back to exactly the width it had before the drag.
    EXPECT_EQ(grid->GetColSize(0), fitted);
}

} // namespace
