/*
 * Tests the serial-command table. Each row is a label, a command number and command text, read
 * from "S<number> <command>" lines plus optional "XSL<number>|label" lines. Command text keeps its
 * spaces and any bytes, and only the label and number cells are checked. Save writes a record line
 * followed by its label line, so Save then Load reproduces the rows.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "records/SerialRecords.h"

namespace {

// Hands back the kind as a RecordKind so the tests go through the shared interface.
const RecordKind& Serial()
{
    return SerialRecords();
}

struct LoadCase {
    const char* name;
    ProgramLines lines;
    Rows rows;
    Messages messages;
};

// Shown as the case's name in test names and failures.
void PrintTo(const LoadCase& c, std::ostream* out)
{
    *out << c.name;
}

class SerialLoadTest : public ::testing::TestWithParam<LoadCase> {};

// Each case loads into an empty table, so the expected rows are all the rows.
TEST_P(SerialLoadTest, ReadsItsLines)
{
    const LoadCase& c = GetParam();
    Rows rows;
    Messages messages;
    Serial().Load(c.lines, rows, messages);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(messages, c.messages);
}

// Without a label line a row is labelled CMDSERIE plus its number. Labels are trimmed and matched
// to records by the number text, so "XSL03" does not reach record 3. A bare "S" is reported, while
// "S4" loads with empty text.
INSTANTIATE_TEST_SUITE_P(
    Lines, SerialLoadTest,
    ::testing::Values(LoadCase{"WellFormed", {"S3 PWR ON", "XSL3|Proyector"}, {{"Proyector", "3", "PWR ON"}}, {}},
                      LoadCase{"SpacesKept", {"S3   PWR  ON  "}, {{"CMDSERIE3", "3", "  PWR  ON  "}}, {}},
                      LoadCase{"TwoSpacesAfterTheNumber", {"S12  PWR"}, {{"CMDSERIE12", "12", " PWR"}}, {}},
                      LoadCase{"SpaceBeforeTheNumber", {"S 3 PWR ON"}, {{"CMDSERIE3", "3", " PWR ON"}}, {}},
                      LoadCase{"AnyCharacters", {"S4 a|b \xE1\x80\t"}, {{"CMDSERIE4", "4", "a|b \xE1\x80\t"}}, {}},
                      // A command saved without text comes back without text.
                      LoadCase{"NoCommand",
                               {"S3 ", "S4", "S", "S5 X"},
                               {{"CMDSERIE3", "3", ""}, {"CMDSERIE4", "4", ""}, {"CMDSERIE5", "5", "X"}},
                               {"Error de sintaxis: S"}},
                      LoadCase{"LabelWithBlanks", {"S3 X", "XSL3|  Proyector 2 "}, {{"Proyector 2", "3", "X"}}, {}},
                      LoadCase{"NumbersMatchAsText", {"S3 X", "XSL03|Proyector"}, {{"CMDSERIE3", "3", "X"}}, {}},
                      LoadCase{"OtherLinesIgnored", {"s3 X", "V1 9600", "XSL3|P"}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty label still writes "XSL4|", and the command follows "S4" and one space unchanged.
TEST(SerialRecords, SavesRecordThenLabelAsTheyStand)
{
    const Rows rows = {{"Proyector", "3", "PWR ON"}, {"", "4", "  x  "}};
    EXPECT_EQ(Serial().Save(rows), (ProgramLines{"S3 PWR ON", "XSL3|Proyector", "S4   x  ", "XSL4|"}));
}

TEST(SerialRecords, CommandSpacesSurviveSaveAndLoad)
{
    const Rows rows = {{"Proyector", "3", "  PWR   ON "}, {"Pantalla", "10", "a"}};
    Rows loaded;
    Messages messages;
    Serial().Load(Serial().Save(rows), loaded, messages);
    EXPECT_EQ(loaded, rows);
    EXPECT_TRUE(messages.empty());
}

// Merge keeps the existing row and adds the new one after it, unlike a fresh Load.
TEST(SerialRecords, MergeAppends)
{
    Rows rows = {{"Uno", "1", "A"}};
    Messages messages;
    Serial().Merge({"S2 B", "XSL2|Dos"}, rows, messages);
    EXPECT_EQ(rows, (Rows{{"Uno", "1", "A"}, {"Dos", "2", "B"}}));
}

TEST(SerialRecords, ChecksLabelNumberThenTheCommandText)
{
    // Three checks per row, in column order; the command column has no rule, so any bytes pass.
    const std::vector<CellCheck> checks = Serial().Checks({{"P", "3", "X"}});
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[0].rule, CellRule::Name);
    EXPECT_EQ(checks[1].rule, CellRule::RowNumber);
    EXPECT_EQ(checks[2].col, kSerialCommandColumn);
    EXPECT_EQ(checks[2].rule, CellRule::None);

    EXPECT_FALSE(FirstFault(Serial(), {{"P", "3", "a.b|\xE1"}}));
    // The first failing cell is reported: the number "3a" in row 1, column 1.
    const auto fault = FirstFault(Serial(), {{"P", "3", "X"}, {"P", "3a", "X"}});
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->row, 1);
    EXPECT_EQ(fault->col, 1);
}

TEST(SerialRecords, DeclaresItsTable)
{
    const std::vector<ColumnDef> columns = Serial().Columns();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[1].header, "N\xFAmero de comando");
    EXPECT_EQ(columns[2].header, "Comando");
    // The test target is "S" followed by the number cell, with no command text.
    EXPECT_EQ(Serial().TestTarget({"P", "3", "PWR ON"}), "S3");
    EXPECT_EQ(Serial().NewRow(), (Row{"", "", ""}));
}

} // namespace
