// The registry: whole-program traffic over the tables in their order.
#include <gtest/gtest.h>

#include "program/SintaxErrorException.h"
#include "wxtext/WxText.h"
#include "tables/Listas.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/SampleTables.h"

namespace {

// The global Listas registry is swapped for two probe tables, 'B' with two rows and 'N' with one,
// and restored in TearDown; the modified flags are cleared after filling so each test starts from
// unmodified tables.
class ListasTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved = Listas;
        first = new ProbeLista(host.Column(), 'B');
        second = new ProbeLista(host.Column(), 'N');
        host.Add(first);
        host.Add(second);
        Listas = {first, second};
        first->AddRecord("Luz", "1", "A");
        first->AddRecord("Cine", "2", "B");
        second->AddRecord("TV", "7", "A");
        SetAllModified(false);
    }
    void TearDown() override { Listas = saved; }

    std::vector<Lista*> saved;
    TableHost host;
    ProbeLista* first = nullptr;
    ProbeLista* second = nullptr;
};

TEST_F(ListasTest, CollectProgramLinesKeepsRegistryOrderAndDropsOnlyLabelLines)
{
    const ProgramLines all = CollectProgramLines(false);
    // With false, each record yields its code line followed by its "X<letter>L<number>|label"
    // line, table by table; true drops only the label lines.
    EXPECT_EQ(all, (ProgramLines{"B1 A", "XBL1|Luz", "B2 B", "XBL2|Cine", "N7 A", "XNL7|TV"}));
    EXPECT_EQ(CollectProgramLines(true), (ProgramLines{"B1 A", "B2 B", "N7 A"}));
}

TEST_F(ListasTest, CollectProgramLinesTakesTheTextBeingTyped)
{
    // An uncommitted number typed into the editor is both collected and enough to mark the table
    // modified.
    TypeIntoCell(*second->GetGrid(), 0, 1, "8");
    EXPECT_EQ(CollectProgramLines(true), (ProgramLines{"B1 A", "B2 B", "N8 A"}));
    EXPECT_TRUE(second->IsModified());
}

TEST_F(ListasTest, ValidateAllReportsTheFirstTableInRegistryOrder)
{
    // Both tables now hold an error, but the one in 'B' (row index 1, column 2 "Tipo") is reported
    // first because of registry order, and the cursor is placed on that cell.
    second->GetGrid()->SetCellValue(0, 1, "x");
    first->GetGrid()->SetCellValue(1, 2, "C");
    try {
        ValidateAll();
        FAIL() << "no error reported";
    } catch (const SintaxErrorException& error) {
        EXPECT_STREQ(error.what(), "Error de sintaxis:\nvalor no permitido\nLISTA B, fila 2, columna Tipo");
    }
    EXPECT_EQ(first->GetGrid()->GetGridCursorCoords(), wxGridCellCoords(1, 2));

    // Once corrected, the next check reports the second table.
    first->GetGrid()->SetCellValue(1, 2, "B");
    try {
        ValidateAll();
        FAIL() << "no error reported";
    } catch (const SintaxErrorException& error) {
        EXPECT_STREQ(error.what(), "Error de sintaxis:\nn\xFAmero no v\xE1lido\nLISTA N, fila 1, columna N\xFAmero");
    }
    EXPECT_EQ(second->GetGrid()->GetGridCursorCoords(), wxGridCellCoords(0, 1));
    EXPECT_EQ(first->GetGrid()->GetGridCursorCoords(), wxGridCellCoords(0, 0));
}

TEST_F(ListasTest, ValidateAllChecksWhatIsBeingTyped)
{
    // The typed label is committed to the cell, as the UTF-8 comparison shows, and the editor is
    // closed even though validation throws.
    TypeIntoCell(*second->GetGrid(), 0, 0, ToWx("Sal\xF2n"));
    EXPECT_THROW(ValidateAll(), SintaxErrorException);
    EXPECT_EQ(second->GetGrid()->GetCellValue(0, 0), wxString::FromUTF8("Sal\xC3\xB2n"));
    EXPECT_FALSE(second->GetGrid()->IsCellEditControlShown());
}

TEST_F(ListasTest, ValidateAllWithAnEmptyFirstTable)
{
    first->ClearRows();
    EXPECT_NO_THROW(ValidateAll());
    second->GetGrid()->SetCellValue(0, 1, "x");
    EXPECT_THROW(ValidateAll(), SintaxErrorException);
}

TEST_F(ListasTest, AnyModifiedSeesAnEditInProgress)
{
    EXPECT_FALSE(AnyModified());
    // Retyping the text already stored does not count as a change.
    TypeIntoCell(*second->GetGrid(), 0, 0, "TV"); // the stored text again
    EXPECT_FALSE(AnyModified());
    TypeIntoCell(*second->GetGrid(), 0, 0, "Radio");
    EXPECT_TRUE(AnyModified());
    EXPECT_EQ(second->GetGrid()->GetCellValue(0, 0), "Radio");
}

TEST_F(ListasTest, SetAllModifiedReachesEveryTable)
{
    SetAllModified(true);
    EXPECT_TRUE(first->IsModified() && second->IsModified());
    SetAllModified(false);
    EXPECT_FALSE(first->IsModified() || second->IsModified());
    second->SetModified(true);
    EXPECT_TRUE(AnyModified());
}

} // namespace
