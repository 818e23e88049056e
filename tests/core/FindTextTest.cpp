#include <gtest/gtest.h>

#include "records/FindText.h"

namespace {

class FindCellTest : public testing::Test {
protected:
    // Two tables of two columns and a hidden field; an empty table between.
    Rows first{{"Luz sala", "1", "oculto tv"}, {"Cine", "2", ""}};
    Rows empty;
    Rows second{{"TV encender", "10", ""}, {"Sal\xD3N", "11", ""}};
    std::vector<SearchedTable> tables{{&first, 2}, {&empty, 2}, {&second, 2}};
};

TEST_F(FindCellTest, GoesOnFromTheCursorAcrossTablesAndRoundTheEnd)
{
    const struct {
        const char* needle;
        CellRef from;
        bool forward;
        std::optional<CellRef> found;
    } cases[] = {
        {"tv", {0, 0, 0}, true, CellRef{2, 0, 0}},       // the hidden field is not searched
        {"1", {0, 0, 1}, true, CellRef{2, 0, 1}},        // after the cursor's cell
        {"1", {2, 1, 1}, true, CellRef{0, 0, 1}},        // round from the last cell
        {"1", {0, 0, 1}, false, CellRef{2, 1, 1}},       // backwards round the start
        {"sal\xF3n", {0, 0, 0}, true, CellRef{2, 1, 0}}, // case folded, accented capitals too
        {"cine", {0, 1, 0}, true, CellRef{0, 1, 0}},     // the only hit is the cursor's cell
        {"zzz", {0, 0, 0}, true, std::nullopt},          {"", {0, 0, 0}, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.needle);
        const std::optional<CellRef> found = FindCell(tables, c.needle, c.from, c.forward);
        ASSERT_EQ(found.has_value(), c.found.has_value());
        if (found) {
            EXPECT_TRUE(*found == *c.found) << found->table << "," << found->row << "," << found->column;
        }
    }
}

TEST(FoldCase, LowersLettersOfTheCodePage)
{
    EXPECT_EQ(FoldCase("ABC \xC1\xC9\xD1\xDC \xD7 1"), "abc \xE1\xE9\xF1\xFC \xD7 1");
}

} // namespace
