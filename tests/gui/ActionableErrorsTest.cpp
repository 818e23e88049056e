// Errors the user can act on: the place of a bad cell in the message and on
// screen, one report of every bad line of a file, files written in UTF-8, and
// labels with the accented letters of Spanish.
#include <gtest/gtest.h>

#include <fstream>

#include <wx/scrolwin.h>

#include "tables/BadLinesDialog.h"
#include "app/FileCommands.h"
#include "program/wx/WxText.h"
#include "tables/ListaAliasIR.h"
#include "tables/ListaParametrosRemotos.h"
#include "tests/gui/EditorFixture.h"

namespace {

using ActionableErrorsTest = EditorTest;

// Answers the bad-lines dialog and keeps what it listed.
class ExpectBadLines : public wxExpectModalBase<hBadLinesDialog, ExpectBadLines> {
public:
    explicit ExpectBadLines(wxString& seen) : seen(seen) {}

protected:
    int OnInvoked(hBadLinesDialog* dialog) const override
    {
        seen = dialog->ListText();
        return wxID_OK;
    }

private:
    wxString& seen;
};

// Whether the cell shows inside the visible part of the main window's column.
bool CellIsInView(MyFrame& frame, wxGrid& grid, int row, int col)
{
    wxScrolledWindow* column = frame.GetColumn();
    const wxRect cell = grid.CellToRect(row, col);
    wxPoint at = grid.CalcScrolledPosition(cell.GetTopLeft()) + wxPoint(grid.GetRowLabelSize(), grid.GetColLabelSize());
    for (wxWindow* window = &grid; window && window != column; window = window->GetParent())
        at += window->GetPosition();
    return at.y >= 0 && at.y + cell.height <= column->GetClientSize().y;
}

TEST_F(ActionableErrorsTest, ABadCellInTheLastTableIsNamedAndShown)
{
    // Sixty buttons push the last table far below the fold.
    ProgramLines lines{"R PORT 98x5"};
    for (int i = 1; i <= 60; ++i)
        lines.push_back("B" + std::to_string(i) + " 0 1");
    LoadAllFromProgram(lines);
    YieldBriefly();
    auto& remote = Get<ListaParametrosRemotos>();
    wxGrid& grid = *remote.GetGrid();
    int portRow = -1;
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        if (grid.GetCellValue(row, 0) == "PORT")
            portRow = row;
    ASSERT_GE(portRow, 0);
    frame->GetColumn()->Scroll(0, 0);
    ASSERT_FALSE(CellIsInView(*frame, grid, portRow, 1));

    frame->SetCurrentFileName(PathOf("casa.zolp"));
    wxTEST_DIALOG(Command(wxID_SAVE),
                  ExpectMessage("Error de sintaxis:\nn\xFAmero no v\xE1lido\nLISTA DE PAR\xC1METROS REMOTOS, fila " +
                                std::to_string(portRow + 1) + ", columna Valor"));
    EXPECT_EQ(grid.GetGridCursorCoords(), wxGridCellCoords(portRow, 1));
    EXPECT_TRUE(CellIsInView(*frame, grid, portRow, 1));
}

TEST_F(ActionableErrorsTest, EveryBadLineOfAFileInOneDialogWithItsLineNumber)
{
    const std::string path = (folder / "malo.zolp").string();
    std::ofstream(path, std::ios::binary) << "B1 0 1\r\n\r\nN7 zz\r\nA1 20DF10EF\r\nB4\r\nV1 9600 8\r\n";
    frame->SetCurrentFileName(wxString::FromUTF8(path));
    wxString listed;
    wxTEST_DIALOG(ASSERT_TRUE(OpenProgramFile(*frame)), ExpectBadLines(listed));
    // In file order whatever table found them; the empty line 2 counts.
    EXPECT_EQ(FromWx(listed), "l\xEDnea 3: N7 zz\nl\xEDnea 5: B4\nl\xEDnea 6: V1 9600 8\n");
    EXPECT_EQ(Get<ListaAliasIR>().GetGrid()->GetNumberRows(), 1);
}

TEST_F(ActionableErrorsTest, AFileWrittenInUtf8IsConvertedWithOneNotice)
{
    const std::string path = (folder / "utf8.zolp").string();
    std::ofstream(path, std::ios::binary) << "A1 20DF10EF\nXAL1|Ba\xC3\xB1o de Jos\xC3\xA9\n";
    frame->SetCurrentFileName(wxString::FromUTF8(path));
    wxTEST_DIALOG(ASSERT_TRUE(OpenProgramFile(*frame)),
                  ExpectMessage("El archivo estaba escrito en UTF-8: se ley\xF3 como UTF-8 y se convirti\xF3 a "
                                "Windows-1252."));
    EXPECT_EQ(FromWx(Get<ListaAliasIR>().GetGrid()->GetCellValue(0, 0)), "Ba\xF1o de Jos\xE9");

    // The same bytes with a character Windows-1252 lacks are read as before.
    std::ofstream(path, std::ios::binary) << "A1 20DF10EF\nXAL1|Ba\xC3\xB1o \xE2\x86\x92\n";
    ASSERT_TRUE(OpenProgramFile(*frame));
    EXPECT_EQ(FromWx(Get<ListaAliasIR>().GetGrid()->GetCellValue(0, 0)), "Ba\xC3\xB1o \xE2\x86\x92");
}

TEST_F(ActionableErrorsTest, LabelsTakeTheAccentedLettersOfSpanish)
{
    LoadAllFromProgram({"A1 20DF10EF"});
    Get<ListaAliasIR>().GetGrid()->SetCellValue(0, 0, ToWx("Sal\xF3n \xC1tico ping\xFCino"));
    EXPECT_NO_THROW(ValidateAll());
}

} // namespace
