// Checking a program a part at a time gives what loading it whole and
// validating it gives: the same messages in the same order and the same
// first bad cell, whatever the size of the parts.
#include <gtest/gtest.h>

#include "program/ProgramFile.h"
#include "records/ProgramCheck.h"
#include "records/ProgramDocument.h"

namespace {

// 1024 characters, all hexadecimal digits, used as the code of the raw lines "C3".
const std::string kRawCode = std::string(512, 'A') + std::string(512, '5');

// name becomes the suffix of the test name through the instantiation's name generator, so it may
// hold only letters, digits and underscores.
struct CheckCase {
    const char* name;
    ProgramLines lines;
};

// The example program is read from the source tree; a failed read is reported, and the case still
// runs with whatever lines were read.
std::vector<CheckCase> Cases()
{
    ProgramLines example;
    EXPECT_TRUE(ReadProgramFile(ZENTROLA_SOURCE_DIR "/examples/ejemplo.zolp", example));
    return {
        {"Example", example},
        {"LabelsBeforeAndAfterTheirRecords",
         {"XNL12|Antes", "N11 20DF10EF R 1", "N12 20DF10EF R 1", "N13 20DF10EF R 1", "XNL13|Despues", "XNL11|Uno"}},
        {"LastLabelOfANumberWins", {"N1 20DF10EF R 1", "XNL1|Sala", "N1 20DF40BF R 1", "XNL1|Patio", "XNL01|Otro"}},
        {"BadLinesOfSeveralKinds",
         {"N1 20DF10EF R 1", "N2", "B4 1 2 7", "B", "C3 " + kRawCode, "C4 12", "A1 20DF10EF", "A2 a b c", "V1 9600",
          "R SSID casa"}},
        {"BadCellInALaterChunk",
         {"N1 20DF10EF R 1", "N2 20DF10EF R 1", "N3 20DF10EF R 1", "N4 2ZDF10EF R 1", "N5 20DF10EF R 1"}},
        {"BadLabelText", {"N1 20DF10EF R 1", "N2 20DF10EF R 1", "XNL2|Mal\x01nombre", "N3 20DF10EF R 1"}},
        {"FaultInTheFirstTableWins", {"N1 20DF10EF R 9", "B1 0 1", "XBL1|\x01"}},
        {"EmptyNumberedTablesAndBadRemote", {"R DHCP X", "V9 1"}},
        {"Nothing", {}},
    };
}

class ProgramCheckTest : public ::testing::TestWithParam<CheckCase> {};

// The reference is the whole document loaded and validated at once; the same lines, joined into
// saved-file text, are then checked in parts of each size.
TEST_P(ProgramCheckTest, GivesWhatTheWholeDocumentGives)
{
    const ProgramLines& lines = GetParam().lines;
    ProgramDocument document;
    // ClearAll gives the same tables as a new document, so the reference starts from the fixed
    // rows only.
    document.ClearAll();
    Messages messages;
    document.LoadAll(lines, messages);
    const std::optional<DocumentFault> fault = document.Validate();

    const std::string text = JoinProgramText(lines);
    // Parts of 1, 2 and 3 bytes cut lines and line ends at every point, while 4096 bytes take each
    // hand-written case in a single part.
    for (const std::size_t part : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4096}}) {
        SCOPED_TRACE(part);
        const ProgramCheck check = CheckProgramText(text, part);
        EXPECT_EQ(check.messages, messages);
        // ASSERT so that check.fault is dereferenced below only when the reference also holds a
        // fault.
        ASSERT_EQ(check.fault.has_value(), fault.has_value());
        if (!fault)
            continue;
        // The table index and the fault's row, column and message are compared one by one.
        EXPECT_EQ(check.fault->table, fault->table);
        EXPECT_EQ(check.fault->fault.row, fault->fault.row);
        EXPECT_EQ(check.fault->fault.col, fault->fault.col);
        EXPECT_EQ(check.fault->fault.message, fault->fault.message);
    }
}

// Each case's name is used as the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramCheckTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

} // namespace
