// The table base fits a grid by measuring only what changed, and keeps its
// rows as program text between saves: both must give exactly what the slow
// way gives (wxGrid::AutoSize, reading every cell again) after any change.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <vector>

#include "app/FileCommands.h"
#include "program/ProgramFile.h"
#include "program/SintaxErrorException.h"
#include "wxtext/WxText.h"
#include "tables/RecordLista.h"
#include "records/NecRecords.h"
#include "tests/gui/EditorFixture.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/SampleTables.h"

namespace {

// The smallest sizes the user may drag rows and columns to, which wxGrid
// keeps to itself.
struct Smallest : wxGrid {
    // The minimal-size getters are protected in wxGrid. Naming them through this derived struct
    // yields a member pointer of wxGrid's type, which can then be called on any grid.
    static int Width(const wxGrid& grid, int col)
    {
        int (wxGrid::*get)(int) const = &Smallest::GetColMinimalWidth;
        return (grid.*get)(col);
    }
    static int Height(const wxGrid& grid, int row)
    {
        int (wxGrid::*get)(int) const = &Smallest::GetRowMinimalHeight;
        return (grid.*get)(row);
    }
};

// Every size AutoSize sets: columns, rows, their smallest sizes, the grid.
std::vector<int> Sizes(wxGrid& grid)
{
    // Flattened in a fixed order so two snapshots compare element by element. A change in row or
    // column count changes the length.
    std::vector<int> sizes;
    for (int col = 0; col < grid.GetNumberCols(); ++col) {
        sizes.push_back(grid.GetColSize(col));
        sizes.push_back(Smallest::Width(grid, col));
    }
    for (int row = 0; row < grid.GetNumberRows(); ++row) {
        sizes.push_back(grid.GetRowSize(row));
        sizes.push_back(Smallest::Height(grid, row));
    }
    sizes.push_back(grid.GetClientSize().x);
    sizes.push_back(grid.GetClientSize().y);
    return sizes;
}

// A NEC table that lets the test change rows the ways the editor does.
class NecTable : public RecordLista {
public:
    // The using declaration exposes WriteRows so the cases can rewrite all rows at once.
    explicit NecTable(wxWindow* parent) : RecordLista(parent, NecRecords()) {}
    using RecordLista::WriteRows;
};

// Code and kind are fixed, so size changes come only from the label, number and frames cells.
Row NecRow(const std::string& label, const std::string& number, const std::string& frames)
{
    return {label, number, "20DF10EF", "R", frames, ""};
}

struct FitCase {
    const char* name;
    void (*change)(NecTable& table, wxGrid& grid);
};

// Shown as the case's name in test names and failures.
void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

const FitCase kFitCases[] = {
    {"a wider label",
     [](NecTable&, wxGrid& grid) { grid.SetCellValue(3, 0, "una etiqueta mucho mas larga que todas"); }},
    {"the widest label made short",
     [](NecTable&, wxGrid& grid) {
         // The cursor moves away between the two values. Shrinking the widest label must then
         // narrow the column again, not keep the width it grew to.
         grid.SetCellValue(3, 0, "una etiqueta mucho mas larga que todas");
         grid.SetGridCursor(5, 1);
         grid.SetCellValue(3, 0, "x");
     }},
    {"a column emptied",
     [](NecTable&, wxGrid& grid) {
         for (int row = 0; row < grid.GetNumberRows(); ++row)
             grid.SetCellValue(row, 4, "");
     }},
    {"a row added", [](NecTable& table, wxGrid&) { table.AddRow(); }},
    {"rows deleted in the middle", [](NecTable&, wxGrid& grid) { grid.DeleteRows(2, 3); }},
    {"a row inserted in the middle", [](NecTable&, wxGrid& grid) { grid.InsertRows(1, 1); }},
    {"all rows cleared", [](NecTable& table, wxGrid&) { table.ClearRows(); }},
    {"the rows written anew",
     [](NecTable& table, wxGrid&) {
         table.WriteRows({NecRow("a", "1", "1"), NecRow("bbbbbbbbbbbbbbbbbbbbbbbb", "22222", "333")});
     }},
    {"a column dragged narrower", [](NecTable&, wxGrid& grid) { grid.SetColSize(0, 20); }},
};

class FitTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTest, FitsAsAutoSizeDoes)
{
    TableHost host;
    auto* table = new NecTable(host.Column());
    host.Add(table);
    wxGrid& grid = *table->GetGrid();
    Rows rows;
    for (int i = 1; i <= 12; ++i)
        rows.push_back(NecRow(std::string(static_cast<size_t>(i), 'W'), std::to_string(i * 37), std::to_string(i)));
    table->WriteRows(rows);
    // Fits the starting state first, so the change below is fitted starting from sizes already
    // set.
    table->Relayout();

    GetParam().change(*table, grid);
    table->Relayout();
    const std::vector<int> fitted = Sizes(grid);
    // AutoSize then refits the same grid from scratch; the two snapshots must be equal.
    grid.AutoSize();
    EXPECT_EQ(fitted, Sizes(grid));
}

INSTANTIATE_TEST_SUITE_P(Changes, FitTest, testing::ValuesIn(kFitCases),
                         [](const testing::TestParamInfo<FitCase>& info) {
                             // Test names may hold only letters, digits and underscores, so "a
                             // wider label" becomes a_wider_label.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// After a committed edit the grid is fitted once the cursor has moved on.
TEST(FitAfterEditTest, ACommittedEditIsFittedWhenTheCursorMoves)
{
    TableHost host;
    auto* table = new NecTable(host.Column());
    host.Add(table);
    wxGrid& grid = *table->GetGrid();
    table->WriteRows({NecRow("a", "1", "1"), NecRow("b", "2", "2"), NecRow("c", "3", "3")});
    table->Relayout();
    TypeIntoCell(grid, 1, 0, "una etiqueta bastante larga");
    // Moving the cursor to (2,1) after typing into (1,0) is what must bring the fit.
    grid.SetGridCursor(2, 1);
    YieldBriefly();
    const std::vector<int> fitted = Sizes(grid);
    grid.AutoSize();
    EXPECT_EQ(fitted, Sizes(grid));
}

// Rows with one field the grid does not show, as the raw IR table keeps its codes.
class HiddenTable : public RecordLista {
public:
    explicit HiddenTable(wxWindow* parent) : RecordLista(parent, SampleListKind()) {}
    // Copies the row, replaces its last field (the one the grid does not show) and writes it back.
    void SetHidden(int row, const std::string& value)
    {
        Row fields = CurrentRows().at(static_cast<size_t>(row));
        fields.back() = value;
        SetRow(row, fields);
    }
};

TEST(ProgramTextTest, SavedLinesFollowEveryChangeOfCellsAndHiddenFields)
{
    TableHost host;
    auto* table = new HiddenTable(host.Column());
    host.Add(table);
    table->LoadFromProgram({"Q1 NO h1 uno", "Q2 S\xCD h2 dos"});
    // Loaded lines come back unchanged, the Windows-1252 byte included, and pass the checks.
    EXPECT_EQ(table->SaveToProgram(), (ProgramLines{"Q1 NO h1 uno", "Q2 S\xCD h2 dos"}));
    EXPECT_TRUE(table->Validate());

    table->GetGrid()->SetCellValue(1, 1, ToWx("tres \xF1"));
    table->SetHidden(0, "h9");
    EXPECT_EQ(table->SaveToProgram(), (ProgramLines{"Q1 NO h9 uno", "Q2 S\xCD h2 tres \xF1"}));
    // Each line, the last included, ends in '\r'.
    EXPECT_EQ(table->ProgramText(), "Q1 NO h9 uno\rQ2 S\xCD h2 tres \xF1\r");

    // A table that passed its checks is checked again once a cell changed.
    table->GetGrid()->SetCellValue(1, 0, "2x");
    // The failed check also puts the cursor on the bad cell, row 1, column 0.
    EXPECT_THROW(table->Validate(), SintaxErrorException);
    EXPECT_EQ(table->GetGrid()->GetGridCursorRow(), 1);
    EXPECT_EQ(table->GetGrid()->GetGridCursorCol(), 0);
}

TEST(ProgramTextTest, ABadCellLoadedFromAFileIsStillReported)
{
    TableHost host;
    auto* table = new HiddenTable(host.Column());
    host.Add(table);
    // Loading accepts the bad number "2x" as it stands. Only Validate reports it.
    table->LoadFromProgram({"Q1 NO h1 uno", "Q2x NO h2 dos"});
    EXPECT_THROW(table->Validate(), SintaxErrorException);
    EXPECT_EQ(table->GetGrid()->GetGridCursorRow(), 1);
    EXPECT_EQ(table->GetGrid()->GetGridCursorCol(), 0);
}

class RegistryTextTest : public EditorTest {};

std::string Joined(const std::vector<std::string_view>& parts)
{
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

TEST_F(RegistryTextTest, TheFileTextIsTheJoinedLinesOfEveryTable)
{
    frame->SetCurrentFileName(wxString::FromUTF8(ExamplePath()));
    ASSERT_TRUE(OpenProgramFile(*frame));
    EXPECT_EQ(Joined(CollectProgramText()), JoinProgramText(CollectProgramLines(false)));

    // Edits the first cell of the registry's third table. The joined text must follow the edit and
    // hold the new label ending its line with '\r'.
    wxGrid* grid = Listas.at(2)->GetGrid();
    grid->SetCellValue(0, 0, "otra etiqueta");
    const std::string text = Joined(CollectProgramText());
    EXPECT_EQ(text, JoinProgramText(CollectProgramLines(false)));
    EXPECT_NE(text.find("|otra etiqueta\r"), std::string::npos);

    // Saving writes exactly those bytes.
    const std::string path = (folder / "saved.zolp").string();
    // The text parts are written as they are, and reading them back gives the same lines as the
    // tables.
    ASSERT_TRUE(WriteProgramText(path, CollectProgramText()));
    ProgramLines back;
    ASSERT_TRUE(ReadProgramFile(path, back));
    EXPECT_EQ(back, CollectProgramLines(false));
}

} // namespace
