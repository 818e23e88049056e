// The one way a program from a file or from the controller replaces the open
// one, and the whole-program check the editor's tables hand their rows to.
#include <gtest/gtest.h>

#include <fstream>

#include "records/NewProgram.h"
#include "testing/TempFolder.h"

namespace {

enum Table { Buttons, Nec = 2 };

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(NewProgram, FromTheControllerKeepsTheLabelsOfMatchingRowsOnly)
{
    const ProgramLines open{"N12 20DF10EF R 1", "XNL12|Televisor", "B4 1 2", "XBL4|Luz"};
    const NewProgram program = ProgramFromController({"N12 20DF40BF N 2", "N13 20DF10EF R 1"}, open);
    EXPECT_EQ(program.carriedLabelRows, 1u);
    ASSERT_EQ(program.document.Table(Nec).size(), 2u);
    EXPECT_EQ(program.document.Table(Nec)[0][0], "Televisor");
    EXPECT_EQ(program.document.Table(Nec)[0][2], "20DF40BF");
    EXPECT_NE(program.document.Table(Nec)[1][0], "Televisor");
    EXPECT_TRUE(program.document.Table(Buttons).empty());
    EXPECT_TRUE(program.messages.empty());
}

TEST(NewProgram, FromTheControllerWithNothingOpenIsTheLinesAlone)
{
    const ProgramLines read{"B4 1 2", "N12 20DF10EF R 1", "V1 9600"};
    const NewProgram program = ProgramFromController(read, {});
    EXPECT_EQ(program.carriedLabelRows, 0u);
    ProgramDocument loaded;
    Messages messages;
    loaded.LoadAll(read, messages);
    EXPECT_EQ(program.document.Collect(false), loaded.Collect(false));
    EXPECT_EQ(program.lines, read);
}

TEST(NewProgram, FromAFileNumbersItsBadLinesAsTheFileDoes)
{
    TempFolder folder;
    const std::string path = folder.Path("casa.zolp");
    // UTF-8 with an empty line: the bad line is the file's fourth.
    WriteFile(path, "N12 20DF10EF R 1\r\nXNL12|Sal\xC3\xB3n\r\n\r\nB4\r\n");
    NewProgram program;
    ASSERT_TRUE(ProgramFromFile(path, program));
    EXPECT_TRUE(program.convertedFromUtf8);
    EXPECT_EQ(program.document.Table(Nec)[0][0], "Sal\xF3n");
    EXPECT_TRUE(program.document.Table(Buttons).empty());
    EXPECT_EQ(program.BadLinesReport(), (std::vector<std::string>{"l\xEDnea 4: B4"}));
}

TEST(NewProgram, AFileThatCannotBeReadLeavesTheProgramAsItWas)
{
    NewProgram program = ProgramFromController({"B4 1 2"}, {});
    EXPECT_FALSE(ProgramFromFile("/nonexistent/casa.zolp", program));
    EXPECT_EQ(program.lines, ProgramLines{"B4 1 2"});
    EXPECT_EQ(program.document.Table(Buttons).size(), 1u);
}

// A kind of two columns: any text, then a number.
class TwoColumns : public RecordKind {
public:
    char Letter() const override { return 'Q'; }
    std::string Title() const override { return "Q"; }
    std::vector<ColumnDef> Columns() const override { return {{}, {}}; }
    Rgb Background() const override { return {0, 0, 0}; }
    void Load(const ProgramLines&, Rows&, Messages&) const override {}
    ProgramLines Save(const Rows&) const override { return {}; }
    std::vector<CellCheck> Checks(const Rows& rows) const override
    {
        std::vector<CellCheck> checks;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            checks.push_back({r, 0, CellRule::None, {}});
            checks.push_back({r, 1, CellRule::Number, {}});
        }
        return checks;
    }
};

TEST(FirstFailingCheck, SkipsTablesKnownToPassAndSeesCharactersLostOnTheWayIn)
{
    const TwoColumns kind;
    const Rows bad{{"x", "no"}};
    const Rows typed{{"a", "1"}, {"Sal?n", "2"}};
    const LostCharacters secondRowLost = [](int row, int) { return row == 1; };

    // A table known to pass is not looked at, whatever its rows.
    EXPECT_FALSE(FirstFailingCheck({{&kind, nullptr, {}}, {&kind, &typed, {}}}));

    // Lost characters fail a cell of any text; a number cell fails by its rule.
    const auto failing = FirstFailingCheck({{&kind, nullptr, {}}, {&kind, &typed, secondRowLost}, {&kind, &bad, {}}});
    ASSERT_TRUE(failing);
    EXPECT_EQ(failing->table, 1);
    EXPECT_EQ(failing->check.row, 1);
    EXPECT_EQ(failing->check.col, 0);

    const auto next = FirstFailingCheck({{&kind, &typed, {}}, {&kind, &bad, {}}});
    ASSERT_TRUE(next);
    EXPECT_EQ(next->table, 1);
    EXPECT_EQ(next->check.col, 1);
}

} // namespace
