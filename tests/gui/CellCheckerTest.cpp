// The checker on a real grid: a bad cell gets the focus and the cursor (the
// table's select-cell handling runs), and the exception carries the message.
#include <gtest/gtest.h>

#include "wxtext/CellChecker.h"
#include "program/CellRules.h"
#include "program/SintaxErrorException.h"
#include "wxtext/WxText.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/SampleTables.h"

namespace {

class CellCheckerTest : public testing::Test {
protected:
    // Four empty records give the checker rows to point at. The grid starts at the first row, so a
    // moved cursor shows up.
    void SetUp() override
    {
        table = new ProbeLista(host.Column(), 'N');
        host.Add(table);
        for (int i = 0; i < 4; ++i)
            table->AddRecord("", "", "");
        table->Relayout();
        grid = table->GetGrid();
        grid->Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& event) {
            selected.emplace_back(event.GetRow(), event.GetCol());
            // Skip lets the grid go on to move its cursor after the event is recorded.
            event.Skip();
        });
        grid->SetGridCursor(0, 0);
        // Clears the selection caused by the cursor set above, so only selections made by the
        // checker are counted.
        selected.clear();
    }

    // The message of the failure, or "" when the cell passed.
    std::string Run(const CellCheck& check, const wxString& text)
    {
        grid->SetCellValue(check.row, check.col, text);
        CellChecker checker(*grid);
        try {
            checker.Check(check);
        } catch (const SintaxErrorException& error) {
            return error.what();
        }
        return "";
    }

    TableHost host;
    ProbeLista* table = nullptr;
    wxGrid* grid = nullptr;
    std::vector<std::pair<int, int>> selected;
};

const std::string kPrefix = "Error de sintaxis:\n";

TEST_F(CellCheckerTest, ABadCellGetsFocusAndCursorThroughTheSelectionEvent)
{
    // Each case checks cell (2, 1). reason is the expected text after the prefix, and choices are
    // used only by CellRule::Choice.
    const struct {
        CellRule rule;
        const char* text;   // Windows-1252
        const char* reason; // null: passes
        std::vector<std::string> choices;
    } cases[] = {
        {CellRule::Name, "Ba\xF1o 1", nullptr, {}},
        {CellRule::Name, "Sal\xF3n", nullptr, {}},
        {CellRule::Name, "Sal\xF2n", "caracter no permitido: \"\xF2\"", {}},
        {CellRule::Number, "12", nullptr, {}},
        {CellRule::Number, " 12", "n\xFAmero no v\xE1lido", {}},
        {CellRule::Choice, "RETENIDO", nullptr, {"PULSADO", "RETENIDO"}},
        {CellRule::Choice, "retenido", "valor no permitido", {"PULSADO", "RETENIDO"}},
        {CellRule::HexCode, "00ff00FF", nullptr, {}},
        {CellRule::HexCode, "FF00FF", "codigo no v\xE1lido", {}},
        {CellRule::NoSpaces, "Planta baja", "no se permiten espacios", {}},
        {CellRule::IpChars, "1.2.3.4 ", "ip no v\xE1lida", {}},
        {CellRule::MacroSteps, "N5 D10 c3", nullptr, {}},
        {CellRule::MacroSteps, "N5,D10", "comando no v\xE1lido", {}},
        {CellRule::NumberList, "1  2 3", nullptr, {}},
        {CellRule::NumberList, "1,2", "valor no permitido", {}},
        {CellRule::None, "\x80 \xFF", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The cursor and the record are reset for each case, so a failure does not carry over to
        // the next one.
        grid->SetGridCursor(0, 0);
        selected.clear();
        const std::string message = Run({2, 1, c.rule, c.choices}, ToWx(c.text));
        // A passing cell raises no selection event and leaves the cursor at (0, 0).
        if (!c.reason) {
            EXPECT_EQ(message, "");
            EXPECT_TRUE(selected.empty());
            EXPECT_EQ(grid->GetGridCursorCoords(), wxGridCellCoords(0, 0));
            continue;
        }
        // Rows are counted from 1 in the message: grid row 2 is shown as "fila 3".
        EXPECT_EQ(message, kPrefix + c.reason + "\nLISTA N, fila 3, columna N\xFAmero");
        // Exactly one selection event, for the bad cell, shows that the move went through the
        // table's select-cell handling.
        EXPECT_EQ(selected, (std::vector<std::pair<int, int>>{{2, 1}}));
        EXPECT_EQ(grid->GetGridCursorCoords(), wxGridCellCoords(2, 1));
        EXPECT_EQ(grid->GetCellValue(2, 1), ToWx(c.text)); // the content stays as it was
    }
}

TEST_F(CellCheckerTest, ABadCellTakesTheKeyboardFocus)
{
    // Puts the focus on another child window of the table first, so the move to the grid can be
    // seen.
    wxWindow* elsewhere = table->FindWindow(1000);
    ASSERT_NE(elsewhere, nullptr);
    elsewhere->SetFocus();
    YieldBriefly();
    EXPECT_NE(Run({3, 0, CellRule::Name, {}}, "a.b"), "");
    // The result is not asserted: the wait only gives the focus change time, and the check below
    // decides.
    YieldUntil([&] { return wxWindow::FindFocus() != elsewhere; }, 2000);
    wxWindow* focus = wxWindow::FindFocus();
    EXPECT_TRUE(focus == grid || (focus && focus->GetParent() == grid)) << "focus is not on the grid";
}

// U+03A9, built from UTF-8, has no character in the code page.
TEST_F(CellCheckerTest, CharactersTheCodePageCannotHold)
{
    const wxString omega = wxString::FromUTF8("Ohm \xCE\xA9");
    const std::string place = "\nLISTA N, fila 4, columna Etiqueta";
    // Row 3 is shown as "fila 4". None, NoSpaces and Name report the character's code point.
    const std::string unencodable = kPrefix + "caracter no representable: U+03A9" + place;
    const struct {
        CellRule rule;
        std::string message;
    } cases[] = {
        {CellRule::None, unencodable},
        {CellRule::NoSpaces, unencodable},
        {CellRule::Name, unencodable},
        {CellRule::Number, kPrefix + "n\xFAmero no v\xE1lido" + place},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        grid->SetGridCursor(0, 0);
        EXPECT_EQ(Run({3, 0, c.rule, {}}, omega), c.message);
        // The cursor moves to the bad cell in every case.
        EXPECT_EQ(grid->GetGridCursorCoords(), wxGridCellCoords(3, 0));
    }
}

// A caption passed to the checker takes the table's place in the message.
TEST_F(CellCheckerTest, TheCaptionCanBeGiven)
{
    grid->SetCellValue(1, 1, wxString::FromUTF8("\xE2\x86\x92"));
    CellChecker checker(*grid, "OTRA");
    try {
        checker.Check({1, 1, CellRule::NoSpaces, {}});
        FAIL();
    } catch (const SintaxErrorException& error) {
        EXPECT_STREQ(error.what(),
                     "Error de sintaxis:\ncaracter no representable: U+2192\nOTRA, fila 2, columna N\xFAmero");
    }
}

} // namespace
