// Moving around: Ctrl+F finds text across every table with next and
// previous, "Ir a" shows each table, and every row shows its number.
#include <gtest/gtest.h>

#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/EditCommands.h"
#include "app/FindDialog.h"
#include "wxtext/WxText.h"
#include "tables/FindInTables.h"
#include "tables/ListaAliasIR.h"
#include "tables/ListaBotones.h"
#include "tables/ListaComandosIRNEC.h"
#include "tables/ListaComandosSerial.h"
#include "tables/ListaMacros.h"
#include "tables/ListaParametrosRemotos.h"
#include "tests/gui/EditorFixture.h"

namespace {

using FindAndGoToTest = EditorTest;

hFindDialog* FindWindowOf(wxFrame* frame)
{
    for (wxWindow* child : frame->GetChildren())
        if (auto* found = dynamic_cast<hFindDialog*>(child))
            return found;
    return nullptr;
}

TEST_F(FindAndGoToTest, CtrlFFindsAcrossTablesWithNextAndPrevious)
{
    LoadAllFromProgram(ExampleProgram());
    wxGrid& buttons = *Get<ListaBotones>().GetGrid();
    buttons.SetFocus();
    buttons.SetGridCursor(0, 0);
    SetCurrentTable(&Get<ListaBotones>());
    YieldBriefly();
    Command(wxID_FIND);
    ASSERT_TRUE(YieldUntil([&] { return FindWindowOf(frame) && FindWindowOf(frame)->IsShown(); }));
    hFindDialog& find = *FindWindowOf(frame);
    find.Text()->SetValue("tv"); // case does not matter

    // Macro "Encender TV", then the NEC labels, then the alias "Mando TV".
    const struct {
        Lista* table;
        int row, col;
    } hits[] = {
        {&Get<ListaMacros>(), 0, 0},        {&Get<ListaComandosIRNEC>(), 0, 0}, {&Get<ListaComandosIRNEC>(), 1, 0},
        {&Get<ListaComandosIRNEC>(), 2, 0}, {&Get<ListaAliasIR>(), 0, 0},
    };
    for (const auto& hit : hits) {
        ASSERT_TRUE(find.Find(true));
        EXPECT_EQ(CurrentTable(), hit.table);
        EXPECT_EQ(hit.table->GetGrid()->GetGridCursorCoords(), wxGridCellCoords(hit.row, hit.col));
    }
    ASSERT_TRUE(find.Find(false));
    EXPECT_EQ(Get<ListaComandosIRNEC>().GetGrid()->GetGridCursorCoords(), wxGridCellCoords(2, 0));
    // F3 goes on with the same text.
    Command(kFindNextCommand);
    EXPECT_EQ(CurrentTable(), &Get<ListaAliasIR>());

    // Codes and commands are found too; a text found nowhere moves nothing.
    find.Text()->SetValue("pwr off");
    ASSERT_TRUE(find.Find(true));
    EXPECT_EQ(CurrentTable(), &Get<ListaComandosSerial>());
    EXPECT_EQ(Get<ListaComandosSerial>().GetGrid()->GetGridCursorCoords(), wxGridCellCoords(1, 2));
    find.Text()->SetValue("zzz");
    EXPECT_FALSE(find.Find(true));
    EXPECT_EQ(FromWx(find.Status()), "No se encontr\xF3 \"zzz\"");
    EXPECT_EQ(CurrentTable(), &Get<ListaComandosSerial>());
}

// Typing goes on in the box after a hit: a new word and Enter find it, never
// edit the cell found before; Shift+Enter goes back; the box never covers the
// hit; Escape leaves the keyboard to the table, with the cursor on the hit.
TEST_F(FindAndGoToTest, TheFindBoxKeepsTheTypingAndNeverEditsACell)
{
    LoadAllFromProgram(ExampleProgram());
    Command(wxID_FIND);
    ASSERT_TRUE(YieldUntil([&] { return FindWindowOf(frame) && FindWindowOf(frame)->IsShown(); }));
    hFindDialog& find = *FindWindowOf(frame);
    wxGrid& serial = *Get<ListaComandosSerial>().GetGrid();
    const wxString before = serial.GetCellValue(1, 2);
    auto cursorCellOnScreen = [](wxGrid& grid) {
        wxRect cell = grid.CellToRect(grid.GetGridCursorRow(), grid.GetGridCursorCol());
        cell.SetPosition(grid.GetGridWindow()->ClientToScreen(grid.CalcScrolledPosition(cell.GetPosition())));
        return cell;
    };

    wxUIActionSimulator input;
    // The keyboard follows the pointer on a bare X display.
    input.MouseMove(find.Text()->GetScreenRect().GetLeftTop() + wxPoint(5, 5));
    find.Text()->SetFocus();
    YieldBriefly();
    input.Text("pwr off");
    input.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return CurrentTable() == &Get<ListaComandosSerial>(); }));
    EXPECT_EQ(serial.GetGridCursorCoords(), wxGridCellCoords(1, 2));
    EXPECT_FALSE(find.GetScreenRect().Intersects(cursorCellOnScreen(serial)));

    // More typing goes into the box, never into the cell found.
    input.MouseMove(find.Text()->GetScreenRect().GetLeftTop() + wxPoint(5, 5));
    YieldBriefly();
    input.Text("zz");
    ASSERT_TRUE(YieldUntil([&] { return find.Text()->GetValue().EndsWith("zz"); })) << find.Text()->GetValue();
    EXPECT_EQ(serial.GetCellValue(1, 2), before);
    find.Text()->SetValue("tv");
    input.Char(WXK_RETURN);
    // After the serial commands come the IR aliases ("Mando TV").
    ASSERT_TRUE(YieldUntil([&] { return CurrentTable() == &Get<ListaAliasIR>(); }));
    EXPECT_EQ(serial.GetCellValue(1, 2), before);
    EXPECT_FALSE(serial.IsCellEditControlShown());
    EXPECT_EQ(FromWx(find.Text()->GetValue()), "tv");
    EXPECT_FALSE(find.GetScreenRect().Intersects(cursorCellOnScreen(*Get<ListaAliasIR>().GetGrid())));

    input.Char(WXK_RETURN, wxMOD_SHIFT);
    ASSERT_TRUE(YieldUntil([&] { return CurrentTable() == &Get<ListaComandosIRNEC>(); }));
    EXPECT_EQ(Get<ListaComandosIRNEC>().GetGrid()->GetGridCursorCoords(), wxGridCellCoords(2, 0));

    input.Char(WXK_ESCAPE);
    ASSERT_TRUE(YieldUntil([&] { return !find.IsShown(); }));
    EXPECT_EQ(CurrentTable(), &Get<ListaComandosIRNEC>());
    EXPECT_EQ(Get<ListaComandosIRNEC>().GetGrid()->GetGridCursorCoords(), wxGridCellCoords(2, 0));
}

TEST_F(FindAndGoToTest, GoToShowsEachTableAndRowsShowTheirNumbers)
{
    LoadAllFromProgram(ExampleProgram());
    wxScrolledWindow* column = frame->GetColumn();
    for (size_t i = Listas.size(); i-- > 0;) {
        SCOPED_TRACE(FromWx(Listas[i]->GetTitle()));
        Command(kGoToFirstTableCommand + static_cast<int>(i));
        EXPECT_EQ(CurrentTable(), Listas[i]);
        const int top = Listas[i]->GetPosition().y; // within the visible part
        EXPECT_GE(top, -1);
        EXPECT_LT(top, column->GetClientSize().y);
    }
    wxGrid* remote = Get<ListaParametrosRemotos>().GetGrid();
    EXPECT_EQ(remote->GetRowLabelValue(11), "12");
}

} // namespace
