// A table driven by a record kind: the grid holds what the kind loads, gives
// back what the user edited, and is checked in the kind's order.
#include <gtest/gtest.h>

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "program/SintaxErrorException.h"
#include "wxtext/WxText.h"
#include "tables/RecordLista.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/SampleTables.h"

namespace {

// Rows whose last field the grid does not show, as the raw IR table keeps its codes.
class HiddenKeepingLista : public RecordLista {
public:
    // Hidden returns the last field of each current row, which the grid does not show, so tests
    // can see that loads, saves and new rows keep it.
    HiddenKeepingLista(wxWindow* parent, const RecordKind& kind) : RecordLista(parent, kind) {}
    std::vector<std::string> Hidden() const
    {
        std::vector<std::string> fields;
        for (const Row& row : CurrentRows())
            fields.push_back(row.back());
        return fields;
    }
};

// Two tables in one TableHost: one of the list kind, which holds any number of rows, and one of
// the fixed kind, which holds set rows.
class RecordListaTest : public testing::Test {
protected:
    void SetUp() override
    {
        list = new HiddenKeepingLista(host.Column(), SampleListKind());
        fixed = new RecordLista(host.Column(), SampleFixedKind());
        host.Add(list);
        host.Add(fixed);
    }
    TableHost host;
    HiddenKeepingLista* list = nullptr;
    RecordLista* fixed = nullptr;
};

// Lines of both kinds are mixed; each table takes only the lines of its own kind. The bytes
// outside ASCII must come back unchanged on save.
const ProgramLines kProgram = {
    "Q1 S\xCD abc Luz del ba\xF1o",
    "F DOS 22",
    "Q2 NO", // refused by the kind
    "Q3 NO \x81\x8D z",
    "FUNO 11",
};

TEST_F(RecordListaTest, DeclaresWhatTheKindDeclares)
{
    EXPECT_EQ(list->GetTitle(), ToWx("LISTA DE PRUEBAS \xD1"));
    const std::vector<ColumnSpec> columns = list->GetColumns();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].header, ToWx("N\xFAmero"));
    ASSERT_EQ(columns[2].choiceCount, 2);
    EXPECT_EQ(columns[2].choices[0], ToWx("S\xCD"));
    EXPECT_EQ(columns[2].choices, list->GetColumns()[2].choices); // built once
    EXPECT_EQ(list->GetGrid()->GetNumberCols(), 4);               // plus "Probar"
    // The default cell background is checked alongside the declared columns.
    EXPECT_EQ(list->GetGrid()->GetDefaultCellBackgroundColour(), wxColour(221, 255, 255));
    EXPECT_EQ(list->GetGrid()->GetNumberRows(), 0);
}

// The fixed kind starts with its two initial rows and a read-only first column. It has no Agregar
// button (id 1000, pressed in AgregarAddsTheKindsNewRow) and has a read-only multi-line legend of
// 192x88.
TEST_F(RecordListaTest, FixedRowsReadOnlyColumnsAndLegend)
{
    wxGrid* grid = fixed->GetGrid();
    ASSERT_EQ(grid->GetNumberRows(), 2);
    ASSERT_EQ(grid->GetNumberCols(), 2);
    EXPECT_EQ(grid->GetCellValue(1, 0), "DOS");
    EXPECT_EQ(grid->GetCellValue(1, 1), "2");
    for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(grid->IsReadOnly(row, 0));
        EXPECT_FALSE(grid->IsReadOnly(row, 1));
    }
    EXPECT_EQ(fixed->FindWindow(1000), nullptr);
    wxTextCtrl* legend = nullptr;
    for (wxWindow* child : fixed->GetChildren())
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            legend = text;
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->GetValue(), ToWx("Leyenda\n\xF1"));
    EXPECT_EQ(legend->GetSize(), wxSize(192, 88));
    EXPECT_FALSE(legend->IsEditable());
    EXPECT_TRUE(legend->IsMultiLine());
}

TEST_F(RecordListaTest, LoadShowsEachRefusedLineAndSavesTheSameBytes)
{
    MessageRecorder messages;
    list->LoadFromProgram(kProgram);
    fixed->LoadFromProgram(kProgram);
    // Only the list kind reports a refused line; the fixed table adds no message of its own for
    // lines it does not take.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error de sintaxis: Q2 NO"}));

    ASSERT_EQ(list->GetGrid()->GetNumberRows(), 2);
    EXPECT_EQ(list->GetGrid()->GetCellValue(0, 1), ToWx("Luz del ba\xF1o"));
    EXPECT_EQ(list->Hidden(), (std::vector<std::string>{"abc", "\x81\x8D"}));
    // Saving gives back the list rows byte for byte, hidden field included, and drops the refused
    // line.
    EXPECT_EQ(list->SaveToProgram(), (ProgramLines{"Q1 S\xCD abc Luz del ba\xF1o", "Q3 NO \x81\x8D z"}));

    ASSERT_EQ(fixed->GetGrid()->GetNumberRows(), 2);
    // The fixed table writes its rows in its kind's order, UNO before DOS, whatever order the
    // input had. The spaced "F DOS 22" comes back as "FDOS 22".
    EXPECT_EQ(fixed->SaveToProgram(), (ProgramLines{"FUNO 11", "FDOS 22"}));
}

TEST_F(RecordListaTest, MergeAppendsAndClearRestoresTheFixedRows)
{
    MessageRecorder messages;
    list->LoadFromProgram({"Q1 NO a x"});
    list->MergeFromProgram({"Q5 NO b y"});
    EXPECT_EQ(list->SaveToProgram(), (ProgramLines{"Q1 NO a x", "Q5 NO b y"}));
    // The fixed value stays at its initial 1 after the merge.
    fixed->MergeFromProgram({"FUNO 9"}); // the kind takes no part in Merge
    EXPECT_EQ(fixed->GetGrid()->GetCellValue(0, 1), "1");

    fixed->LoadFromProgram({"FUNO 9"});
    // Clearing brings the fixed table back to its initial values and read-only first column. The
    // list table is left with no rows.
    fixed->ClearRows();
    EXPECT_EQ(fixed->SaveToProgram(), (ProgramLines{"FUNO 1", "FDOS 2"}));
    EXPECT_TRUE(fixed->GetGrid()->IsReadOnly(0, 0));
    list->ClearRows();
    EXPECT_EQ(list->GetGrid()->GetNumberRows(), 0);
}

TEST_F(RecordListaTest, AgregarAddsTheKindsNewRow)
{
    // The new row carries the kind's defaults: NO in the third column and "hidden" as its unseen
    // last field.
    PressButton(*list->FindWindow(1000));
    ASSERT_EQ(list->GetGrid()->GetNumberRows(), 1);
    EXPECT_EQ(list->GetGrid()->GetCellValue(0, 2), "NO");
    EXPECT_EQ(list->Hidden(), (std::vector<std::string>{"hidden"}));
}

// Each case adds a bad value in a row above the previous one and leaves the earlier bad values in
// place. The message must name the newest cell, which shows that rows are checked top to bottom
// and that the grid cursor moves to the failing cell. Rows in messages are 1-based, so grid row 2
// is "fila 3".
TEST_F(RecordListaTest, ValidateStopsAtTheKindsFirstFailingCheck)
{
    MessageRecorder messages;
    list->LoadFromProgram({"Q1 NO a x", "Q2 NO b y", "Q3 NO c z"});
    wxGrid* grid = list->GetGrid();
    EXPECT_TRUE(list->Validate());
    const struct {
        int row, col;
        wxString text;
        std::string message;
        wxGridCellCoords at;
    } cases[] = {
        {2, 2, "si", "Error de sintaxis:\nvalor no permitido\nLISTA DE PRUEBAS \xD1, fila 3, columna Modo", {2, 2}},
        {1,
         0,
         "2a",
         "Error de sintaxis:\nn\xFAmero no v\xE1lido\nLISTA DE PRUEBAS \xD1, fila 2, columna N\xFAmero",
         {1, 0}},
        {0,
         1,
         wxString::FromUTF8("\xE2\x82\xAC y \xE2\x84\xA6"),
         "Error de sintaxis:\ncaracter no representable: U+2126\nLISTA DE PRUEBAS \xD1, fila 1, columna Texto",
         {0, 1}},
    };
    for (const auto& c : cases) {
        grid->SetCellValue(c.row, c.col, c.text);
        try {
            list->Validate();
            // Reached only when Validate accepts a value the case expects it to refuse.
            ADD_FAILURE() << c.message;
        } catch (const SintaxErrorException& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_EQ(grid->GetGridCursorCoords(), c.at);
    }
}

// Tables made on one document show its rows and write into them: what the
// grids show, what the user types and what a load reads are the document's.
TEST(DocumentTablesTest, GridsShowAndEditTheDocumentsRows)
{
    // Tables built on a document index show and edit that document's rows instead of keeping their
    // own.
    ProgramDocument document({&SampleListKind(), &SampleFixedKind()});
    TableHost host;
    auto* list = new RecordLista(host.Column(), document, 0);
    auto* fixed = new RecordLista(host.Column(), document, 1);
    host.Add(list);
    host.Add(fixed);
    // The table's rows are the document's own table, the same object.
    EXPECT_EQ(&list->CurrentRows(), &document.Table(0));
    EXPECT_EQ(fixed->GetGrid()->GetCellValue(1, 0), "DOS"); // the kind's initial rows, shown

    Messages messages;
    // Reading through the tables must give the same messages and collected lines as LoadAll on a
    // separate document.
    list->ReadLines(kProgram, messages, nullptr);
    fixed->ReadLines(kProgram, messages, nullptr);
    ProgramDocument alone({&SampleListKind(), &SampleFixedKind()});
    Messages aloneMessages;
    alone.LoadAll(kProgram, aloneMessages);
    EXPECT_EQ(messages, aloneMessages);
    EXPECT_EQ(document.Collect(false), alone.Collect(false));
    ASSERT_EQ(list->GetGrid()->GetNumberRows(), 2);
    EXPECT_EQ(list->GetGrid()->GetCellValue(1, 0), "3");

    // FinishEdit writes the typed number back into the document, so the collected line now starts
    // with Q4.
    TypeIntoCell(*list->GetGrid(), 1, 0, "4");
    list->FinishEdit();
    EXPECT_EQ(document.Table(0)[1][0], "4");
    EXPECT_EQ(document.Collect(true).at(1), "Q4 NO \x81\x8D z");

    // A merge appends through the document as well.
    std::vector<Renumbered> renumbered;
    // Passing a renumbered list makes ReadLines append, as a merge, rather than replace.
    list->ReadLines({"Q9 NO b y"}, messages, &renumbered);
    ASSERT_EQ(document.Table(0).size(), 3u);
    ASSERT_EQ(list->GetGrid()->GetNumberRows(), 3);
    EXPECT_EQ(list->GetGrid()->GetCellValue(2, 1), "y");
}

} // namespace
