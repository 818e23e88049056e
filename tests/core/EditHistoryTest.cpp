#include <gtest/gtest.h>

#include "records/EditHistory.h"

namespace {

// Tables held as plain rows, changed directly by the tests.
class PlainTables : public EditableTables {
public:
    explicit PlainTables(std::vector<Rows> tables) : tables(std::move(tables)) {}

    std::size_t TableCount() const override { return tables.size(); }
    const Rows& CurrentRows(std::size_t table) override { return tables.at(table); }
    void ReplaceRows(std::size_t table, std::size_t first, std::size_t count, const Rows& rows) override
    {
        Rows& target = tables.at(table);
        ASSERT_LE(first + count, target.size());
        target.erase(target.begin() + long(first), target.begin() + long(first + count));
        target.insert(target.begin() + long(first), rows.begin(), rows.end());
        ++replacements;
    }

    std::vector<Rows> tables;
    int replacements = 0;
};

Rows Numbered(int count)
{
    Rows rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({"Fila " + std::to_string(i), std::to_string(i)});
    return rows;
}

class EditHistoryTest : public testing::Test {
protected:
    void SetUp() override { history.Reset(tables); }

    PlainTables tables{{Numbered(3), Numbered(2)}};
    const std::vector<Rows> original = tables.tables;
    EditHistory history;
};

TEST_F(EditHistoryTest, UndoAndRedoEveryKindOfChangeManyStepsDeep)
{
    std::vector<std::vector<Rows>> states{tables.tables};
    Rows& first = tables.tables[0];
    Rows& second = tables.tables[1];
    for (int step = 0; step < 5; ++step) {
        switch (step) {
        case 0:
            first[1][0] = "Cocina";
            break; // cell edit
        case 1:
            second.push_back({"Nueva", "9"});
            break; // add
        case 2:
            first.erase(first.begin());
            break; // delete
        case 3:
            second.insert(second.begin(), {"Arriba", "7"});
            break; // insert above
        case 4:
            std::swap(second[0], second[1]);
            break; // move
        }
        ASSERT_TRUE(history.Record(tables));
        states.push_back(tables.tables);
    }
    for (int step = 5; step > 0; --step) {
        ASSERT_TRUE(history.Undo(tables));
        EXPECT_EQ(tables.tables, states[step - 1]) << "after undoing step " << step;
    }
    EXPECT_FALSE(history.Undo(tables));
    for (int step = 1; step <= 5; ++step) {
        ASSERT_TRUE(history.Redo(tables));
        EXPECT_EQ(tables.tables, states[step]) << "after redoing step " << step;
    }
    EXPECT_FALSE(history.Redo(tables));
}

TEST_F(EditHistoryTest, AGroupAcrossTablesIsOneStep)
{
    history.Begin();
    tables.tables[0].push_back({"Importada", "20"});
    EXPECT_FALSE(history.Record(tables)); // inside the group: not yet
    history.Begin();
    tables.tables[1][0][0] = "Aprendida";
    history.End(tables);
    EXPECT_EQ(history.StepCount(), 0u);
    history.End(tables);
    EXPECT_EQ(history.StepCount(), 1u);

    const std::optional<EditPlace> place = history.Undo(tables);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->table, 0u);
    EXPECT_EQ(place->row, 3u);
    EXPECT_EQ(tables.tables, original);
}

TEST_F(EditHistoryTest, ChangesNotYetRecordedAreUndoneFirst)
{
    tables.tables[0][0][1] = "5";
    ASSERT_TRUE(history.Record(tables));
    tables.tables[0][2][1] = "6"; // nobody recorded this one
    history.Undo(tables);
    EXPECT_EQ(tables.tables[0][0][1], "5");
    EXPECT_EQ(tables.tables[0][2][1], "2");
    history.Undo(tables);
    EXPECT_EQ(tables.tables, original);
}

TEST_F(EditHistoryTest, TheModifiedMarkFollowsTheSavedState)
{
    EXPECT_FALSE(history.Modified());
    tables.tables[0][0][0] = "A";
    history.Record(tables);
    tables.tables[1][0][0] = "B";
    history.Record(tables);
    EXPECT_TRUE(history.Modified());
    EXPECT_TRUE(history.TableModified(0));
    EXPECT_TRUE(history.TableModified(1));

    history.MarkSaved(tables); // saving keeps the history
    EXPECT_FALSE(history.Modified());
    EXPECT_TRUE(history.CanUndo());
    history.Undo(tables);
    EXPECT_TRUE(history.Modified());
    EXPECT_FALSE(history.TableModified(0));
    EXPECT_TRUE(history.TableModified(1));
    history.Redo(tables);
    EXPECT_FALSE(history.Modified());

    history.Undo(tables);
    history.Undo(tables);
    EXPECT_TRUE(history.Modified());
    EXPECT_EQ(tables.tables, original);
}

TEST_F(EditHistoryTest, ANewChangeAfterUndoDropsRedoAndAnUnreachableSavedState)
{
    tables.tables[0][0][0] = "A";
    history.Record(tables);
    history.MarkSaved(tables);
    history.Undo(tables);
    tables.tables[0][0][0] = "B";
    history.Record(tables);
    EXPECT_FALSE(history.CanRedo());
    // The saved program cannot come back: modified whatever is undone.
    history.Undo(tables);
    EXPECT_TRUE(history.Modified());
    EXPECT_TRUE(history.TableModified(1));
}

TEST_F(EditHistoryTest, OldestStepsGoBeyondTheDepth)
{
    EditHistory shallow(3);
    shallow.Reset(tables);
    for (int i = 0; i < 5; ++i) {
        tables.tables[0][0][1] = std::to_string(100 + i);
        shallow.Record(tables);
    }
    EXPECT_EQ(shallow.StepCount(), 3u);
    while (shallow.Undo(tables)) {
    }
    EXPECT_EQ(tables.tables[0][0][1], "101");
    EXPECT_TRUE(shallow.Modified()); // the saved state fell off the end
}

TEST_F(EditHistoryTest, NothingChangedRecordsNothing)
{
    EXPECT_FALSE(history.Record(tables));
    EXPECT_FALSE(history.Undo(tables));
    EXPECT_EQ(tables.replacements, 0);
}

TEST_F(EditHistoryTest, OtherTablesStartANewHistory)
{
    tables.tables[0][0][0] = "A";
    history.Record(tables);
    PlainTables other{{Numbered(1)}};
    EXPECT_FALSE(history.Record(other));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Modified());
}

struct DiffCase {
    const char* name;
    Rows before;
    Rows after;
    std::size_t first;
    std::size_t removed;
    std::size_t inserted;
};

class DiffRowsTest : public testing::TestWithParam<DiffCase> {};

TEST_P(DiffRowsTest, KeepsOnlyTheRowsBetweenTheCommonEnds)
{
    const DiffCase& c = GetParam();
    const std::optional<RowChange> change = DiffRows(4, c.before, c.after);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->table, 4u);
    EXPECT_EQ(change->first, c.first);
    EXPECT_EQ(change->before.size(), c.removed);
    EXPECT_EQ(change->after.size(), c.inserted);
}

const Row a{"a"}, b{"b"}, c{"c"}, x{"x"};

INSTANTIATE_TEST_SUITE_P(Changes, DiffRowsTest,
                         testing::Values(DiffCase{"CellInTheMiddle", {a, b, c}, {a, x, c}, 1, 1, 1},
                                         DiffCase{"Appended", {a, b}, {a, b, c}, 2, 0, 1},
                                         DiffCase{"FirstDeleted", {a, b, c}, {b, c}, 0, 1, 0},
                                         // A row equal to its neighbour: the change is still one row.
                                         DiffCase{"RepeatedRowDuplicated", {a, b, c}, {a, b, b, c}, 2, 0, 1},
                                         DiffCase{"Swapped", {a, b, c}, {b, a, c}, 0, 2, 2},
                                         DiffCase{"AllCleared", {a, b}, {}, 0, 2, 0},
                                         DiffCase{"FromEmpty", {}, {a}, 0, 0, 1}),
                         [](const testing::TestParamInfo<DiffCase>& info) { return std::string(info.param.name); });

TEST(DiffRows, EqualRowsAreNoChange)
{
    EXPECT_FALSE(DiffRows(0, {{"a"}, {"b"}}, {{"a"}, {"b"}}));
}

} // namespace
