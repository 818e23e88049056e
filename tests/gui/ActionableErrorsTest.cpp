// Errors the user can act on: the place of a bad cell in the message and on
// screen, one report of every bad line of a file, files written in UTF-8, and
// labels with the accented letters of Spanish.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include "tables/BadLinesDialog.h"
#include "app/FileCommands.h"
#include "app/MessageDialog.h"
#include "wxtext/WxText.h"
#include "app/CommandIds.h"
#include "link/ControllerTexts.h"
#include "records/RawIrRecords.h"
#include "tables/ListaAliasIR.h"
#include "tables/ListaComandosIRCrudos.h"
#include "tables/ListaParametrosRemotos.h"
#include "records/NewProgram.h"
#include "tests/gui/EditorFixture.h"
#include "tests/support/HandKeptFiles.h"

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

// Answers the program's message box and keeps its text as the window shows it.
class ExpectWxMessage : public wxExpectModalBase<hMessageBox, ExpectWxMessage> {
public:
    explicit ExpectWxMessage(wxString& seen) : seen(seen) {}

protected:
    int OnInvoked(hMessageBox* box) const override
    {
        for (wxWindow* child : box->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                seen = text->GetLabel();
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

    // A character Windows-1252 lacks is told where it stands; the rest of
    // the file is still read as UTF-8, and the program counts as modified.
    std::ofstream(path, std::ios::binary) << "A1 20DF10EF\nXAL1|Ba\xC3\xB1o \xE2\x86\x92\n";
    wxString told;
    wxTEST_DIALOG(ASSERT_TRUE(OpenProgramFile(*frame)),
                  ExpectMessage("El archivo estaba escrito en UTF-8: se ley\xF3 como UTF-8 y se convirti\xF3 a "
                                "Windows-1252."),
                  ExpectWxMessage(told));
    EXPECT_EQ(told, wxString::FromUTF8("l\u00ednea 2, columna 11: '\u2192' no existe en Windows-1252"));
    EXPECT_EQ(FromWx(Get<ListaAliasIR>().GetGrid()->GetCellValue(0, 0)), "Ba\xF1o ?");
    EXPECT_TRUE(AnyModified());
}

// Each hand-kept line no table reads is listed with the bad lines, and the
// program counts as modified: saving it would leave them out.
TEST_F(ActionableErrorsTest, LinesNoTableReadsAreListedAndTheProgramIsModified)
{
    const std::string path = (folder / "mano.zolp").string();
    std::ofstream(path, std::ios::binary) << "N1 20DF10EF R 1\n N2 20DF10EF R 1\nn3 20DF10EF R 1\nB4\nXNL9|Radio\n";
    frame->SetCurrentFileName(wxString::FromUTF8(path));
    wxString listed;
    wxTEST_DIALOG(ASSERT_TRUE(OpenProgramFile(*frame)), ExpectBadLines(listed));
    EXPECT_EQ(FromWx(listed),
              "l\xEDnea 2: no se reconoce, se ignora:  N2 20DF10EF R 1\n"
              "l\xEDnea 3: no se reconoce, se ignora: n3 20DF10EF R 1\n"
              "l\xEDnea 4: B4\n"
              "l\xEDnea 5: etiqueta sin fila, se ignora: XNL9|Radio\n");
    EXPECT_TRUE(AnyModified());

    // A file every table reads whole opens unmodified.
    std::ofstream(path, std::ios::binary) << "N1 20DF10EF R 1\nXNL1|TV\n";
    ASSERT_TRUE(OpenProgramFile(*frame));
    EXPECT_FALSE(AnyModified());
}

// A raw code that is not 1024 hexadecimal digits: told on open, shown as
// "no válido" in its row, kept by Save and told again, never sent.
TEST_F(ActionableErrorsTest, ARawCodeThatCannotBeSentIsKeptToldAndNeverSent)
{
    const std::string path = (folder / "crudo.zolp").string();
    std::ofstream(path, std::ios::binary) << "C3 ABCD\rXCL3|Radio\r";
    frame->SetCurrentFileName(wxString::FromUTF8(path));
    wxString listed;
    wxTEST_DIALOG(ASSERT_TRUE(OpenProgramFile(*frame)), ExpectBadLines(listed));
    const std::string told =
        "LISTA DE COMANDOS INFRARROJOS CRUDOS, comando 3: el c\xF3"
        "digo crudo tiene 4 caracteres y debe tener 1024 d\xEDgitos hexadecimales. Vuelva a "
        "aprenderlo o borre la fila antes de grabar el programa en el controlador.";
    EXPECT_EQ(FromWx(listed), told + "\n");
    EXPECT_EQ(FromWx(Get<ListaComandosIRCrudos>().GetGrid()->GetCellValue(0, kRawIrSizeColumn)), "no v\xE1lido");

    SimController& controller = StartSim();
    wxTEST_DIALOG(Command(kWriteToControllerCommand), ExpectMessage(told + "\n" + kNothingSentText));
    EXPECT_TRUE(controller.CommandsReceived().empty());

    wxTEST_DIALOG(Command(wxID_SAVE), ExpectMessage(told + "\n" + kSavedWithBadRawCodes));
    std::ifstream saved(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 19), "C3 ABCD\rXCL3|Radio\r");
}

// Answers whatever window the program shows.
class AnyDialog : public wxExpectModalBase<wxDialog, AnyDialog> {
protected:
    int OnInvoked(wxDialog*) const override { return wxID_OK; }
};

class HandKeptFileOpenTest : public EditorTest, public ::testing::WithParamInterface<handkept::HandKeptFile> {};

// Open tells what it left out (the texts: HandKeptFilesTest) and then counts
// the program as modified; the tables hold what the window-free open holds.
TEST_P(HandKeptFileOpenTest, TellsWhatItLeftOutAndCountsTheProgramModified)
{
    const handkept::HandKeptFile& c = GetParam();
    const std::string path = (folder / "mano.zolp").string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    frame->SetCurrentFileName(wxString::FromUTF8(path));
    if (c.dialogsOnOpen == 0) {
        ASSERT_TRUE(OpenProgramFile(*frame));
    } else if (c.dialogsOnOpen == 1) {
        wxTEST_DIALOG(ASSERT_TRUE(OpenProgramFile(*frame)), AnyDialog());
    } else {
        wxTEST_DIALOG(ASSERT_TRUE(OpenProgramFile(*frame)), AnyDialog(), AnyDialog());
    }
    EXPECT_EQ(AnyModified(), c.lost);
    NewProgram program;
    ASSERT_TRUE(ProgramFromFile(path, program));
    EXPECT_EQ(CollectProgramLines(false), program.document.Collect(false));
}

INSTANTIATE_TEST_SUITE_P(Files, HandKeptFileOpenTest, ::testing::ValuesIn(handkept::HandKeptFiles()),
                         [](const ::testing::TestParamInfo<handkept::HandKeptFile>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ActionableErrorsTest, LabelsTakeTheAccentedLettersOfSpanish)
{
    LoadAllFromProgram({"A1 20DF10EF"});
    Get<ListaAliasIR>().GetGrid()->SetCellValue(0, 0, ToWx("Sal\xF3n \xC1tico ping\xFCino"));
    EXPECT_NO_THROW(ValidateAll());
}

} // namespace
