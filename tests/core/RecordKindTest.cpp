#include <gtest/gtest.h>

#include <stdexcept>

#include "records/RecordKind.h"
#include "records/RowNumbers.h"

namespace {

const RecordKind& KindOfLetter(char letter)
{
    for (const RecordKind* kind : AllRecordKinds())
        if (kind->Letter() == letter)
            return *kind;
    throw std::logic_error("no such kind");
}

TEST(AllRecordKinds, RegistryOrder)
{
    std::string letters;
    for (const RecordKind* kind : AllRecordKinds())
        letters += kind->Letter();
    EXPECT_EQ(letters, "BMNCSVAR");
}

TEST(AllRecordKinds, NewRowsHoldEveryField)
{
    for (const RecordKind* kind : AllRecordKinds()) {
        EXPECT_EQ(kind->NewRow().size(), static_cast<size_t>(kind->ColumnCount() + kind->HiddenFields()))
            << kind->Letter();
    }
}

// A new row of each kind with row buttons saves as it stands once the cell
// only the user can fill (code, macros, steps, text) is filled: its number
// follows the highest of the table, the other cells hold valid defaults.
TEST(AllRecordKinds, NewRowsAreValidOnceTheirContentIsFilled)
{
    const struct {
        char kind;
        const char* existing; // a row numbered 7 already in the table
        int column;           // the content the user fills
        const char* text;     // what the user types
    } cases[] = {
        {'B', "B7 0 1", 3, "1"},
        {'M', "M7 N1", 2, "N1"},
        {'N', "N7 20DF10EF N 2", 2, "20DF10EF"},
        {'S', "S7 PWR", 2, "PWR"},
        {'A', "A7 20DF10EF", 2, "20DF10EF"},
    };
    for (const auto& c : cases) {
        const RecordKind& kind = KindOfLetter(c.kind);
        SCOPED_TRACE(c.kind);
        Rows rows;
        Messages messages;
        kind.Load({c.existing}, rows, messages);
        ASSERT_EQ(rows.size(), 1u);
        Row row = NewNumberedRow(kind, rows);
        EXPECT_EQ(row[static_cast<std::size_t>(kind.NumberColumn())], "8");
        row[0] = "Nueva";
        row[static_cast<std::size_t>(c.column)] = c.text;
        const auto fault = FirstFault(kind, {row});
        EXPECT_FALSE(fault) << fault->message;
    }
    EXPECT_EQ(NewNumberedRow(KindOfLetter('N'), {})[1], "1");
    EXPECT_EQ(KindOfLetter('B').NewRow()[2], "PULSADO");
    EXPECT_EQ(KindOfLetter('N').NewRow()[3], "R");
    EXPECT_EQ(KindOfLetter('N').NewRow()[4], "1");
}

// Kinds that take no part in Merge leave their rows alone; the others read
// the same rows Load would.
TEST(AllRecordKinds, MergeFollowsTakesMerge)
{
    const ProgramLines program = {"B1 0 1",  "XBL1|Puerta", "M1 N1",      "XML1|Luz",    "N1 20DF10EF R 1",
                                  "XNL1|TV", "C1 AB",       "XCL1|Radio", "S1 PWR ON",   "XSL1|Proy",
                                  "V1 9600", "A1 20DF10EF", "XAL1|Alias", "R IP 1.2.3.4"};
    for (const RecordKind* kind : AllRecordKinds()) {
        const Rows initial = kind->InitialRows();
        Rows merged = initial;
        Rows loaded = initial;
        Messages mergeMessages;
        Messages loadMessages;
        kind->Merge(program, merged, mergeMessages);
        kind->Load(program, loaded, loadMessages);
        if (kind->TakesMerge()) {
            EXPECT_EQ(merged, loaded) << kind->Letter();
        } else {
            EXPECT_EQ(merged, initial) << kind->Letter();
            EXPECT_TRUE(mergeMessages.empty()) << kind->Letter();
        }
    }
}

} // namespace
