/*
 * Tests the raw infrared record kind. Each of its rows holds a label, a number, a learn-button
 * cell, a size text shown to the user and, in a hidden fifth field, the code itself. Load and
 * Merge append rows read from "C" lines and their "XCL" labels, reporting lines that cannot be
 * read and codes that cannot be sent. Save writes each record followed by its label. Free
 * functions give the size text, set a row's code, apply a learned text and give the code to keep
 * after a failed learn.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "records/RawIrRecords.h"

namespace {

const RecordKind& RawIr()
{
    // Returns the registry's raw record kind by reference.
    return RawIrRecords();
}

// 1024 copies of one character; a hexadecimal digit gives a sendable code.
std::string Code(char digit)
{
    return std::string(1024, digit);
}

// A raw row: label, number, the learn button, the code's size, the code.
Row RawRow(const std::string& label, const std::string& number, const std::string& code)
{
    // The size cell is derived from the code here, so a row read from a file compares equal only
    // if the load fills that cell the same way.
    return {label, number, "", RawCodeSizeText(code), code};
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

// Each case loads into empty rows and compares both the rows and the messages.
class RawIrLoadTest : public ::testing::TestWithParam<LoadCase> {};

// A line that is not a number and a code is a bad line; a code that is not
// 1024 hexadecimal digits is kept in its row, and told.
TEST_P(RawIrLoadTest, ReadsItsLinesAndTellsWhatCannotBeSent)
{
    const LoadCase& c = GetParam();
    Rows rows;
    Messages messages;
    RawIr().Load(c.lines, rows, messages);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(messages, c.messages);
}

// The literal is split after "\xF3" because a hexadecimal escape in C++ would otherwise take in
// the following "d" as another digit.
std::string Unsendable(const std::string& number, const std::string& what)
{
    return "LISTA DE COMANDOS INFRARROJOS CRUDOS, comando " + number + ": el c\xF3" + "digo crudo " + what +
           " y debe tener 1024 d\xEDgitos hexadecimales. Vuelva a aprenderlo o borre la fila antes de grabar el "
           "programa en el controlador.";
}

// With no label line the label is IRCRUDO followed by the number. "XCL03" does not label record 3,
// because numbers match as text. Label text is trimmed at its ends but keeps its inner blanks.
// Lines of other kinds and the lower-case "c3" are skipped without messages. A missing code or
// more than one piece after the number gives a syntax message and no row. A code of the wrong
// length or with non-hexadecimal characters keeps its row, with a message giving the count, such
// as 1024 + 2 = 1026.
INSTANTIATE_TEST_SUITE_P(
    Lines, RawIrLoadTest,
    ::testing::Values(
        LoadCase{"WellFormed", {"C3 " + Code('A'), "XCL3|Radio"}, {RawRow("Radio", "3", Code('A'))}, {}},
        LoadCase{"ExtraSpaces", {"C  3   " + Code('A') + "  "}, {RawRow("IRCRUDO3", "3", Code('A'))}, {}},
        LoadCase{"LowerCaseDigits", {"C3 " + Code('b')}, {RawRow("IRCRUDO3", "3", Code('b'))}, {}},
        LoadCase{"NoCode", {"C3"}, {}, {"Error de sintaxis: C3"}},
        LoadCase{"TwoPiecesAfterTheNumber", {"C3 AB CD"}, {}, {"Error de sintaxis: C3 AB CD"}},
        LoadCase{"SpaceInsideTheCode",
                 {"C3 " + Code('A').substr(4) + " AAAA"},
                 {},
                 {"Error de sintaxis: C3 " + Code('A').substr(4) + " AAAA"}},
        LoadCase{"LetterAlone", {"C"}, {}, {"Error de sintaxis: C"}},
        LoadCase{"ShortCodeKeptAsWritten",
                 {"C4 12ab", "C5 " + Code('A')},
                 {RawRow("IRCRUDO4", "4", "12ab"), RawRow("IRCRUDO5", "5", Code('A'))},
                 {Unsendable("4", "tiene 4 caracteres")}},
        LoadCase{"LongCodeKeptAsWritten",
                 {"C4 " + Code('A') + "AB"},
                 {RawRow("IRCRUDO4", "4", Code('A') + "AB")},
                 {Unsendable("4", "tiene 1026 caracteres")}},
        LoadCase{"NotHexadecimalKeptAsWritten",
                 {"C4 " + Code('A').substr(1) + "G"},
                 {RawRow("IRCRUDO4", "4", Code('A').substr(1) + "G")},
                 {Unsendable("4", "tiene caracteres que no son d\xEDgitos hexadecimales")}},
        LoadCase{"LabelWithBlanks", {"C3 " + Code('A'), "XCL3| Radio  FM "}, {RawRow("Radio  FM", "3", Code('A'))}, {}},
        LoadCase{"NumbersMatchAsText", {"C3 " + Code('A'), "XCL03|Radio"}, {RawRow("IRCRUDO3", "3", Code('A'))}, {}},
        LoadCase{"OtherLinesIgnored", {"N3 20DF10EF R 1", "c3 AB", "XCL3|Radio"}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RawIrRecords, RowsCarryTheCodeInTheirHiddenField)
{
    // The table shows four columns while each row has five fields, the fifth being the hidden
    // code. A new row starts with EmptyRawCode, 1024 'F' characters, and that code's size text.
    // The size column is read-only, the learn column is a button, and the test target is "C"
    // followed by the number.
    EXPECT_EQ(RawIr().ColumnCount(), 4);
    EXPECT_EQ(RawIr().HiddenFields(), 1);
    EXPECT_EQ(RawIr().NewRow(), (Row{"", "", "", "vac\xEDo", EmptyRawCode()}));
    EXPECT_TRUE(RawIr().Columns()[kRawIrSizeColumn].readOnly);
    EXPECT_EQ(EmptyRawCode(), std::string(1024, 'F'));
    EXPECT_EQ(RawIr().Columns()[kRawIrLearnColumn].kind, ColumnKind::Button);
    EXPECT_EQ(RawIr().TestTarget(RawRow("Radio", "3", Code('A'))), "C3");
}

TEST(RawIrRecords, SavesRecordThenLabel)
{
    // The code is written as stored, even one that cannot be sent, such as "12ab".
    const Rows rows = {RawRow("Radio", "3", EmptyRawCode()), RawRow("TV", "4", "12ab")};
    EXPECT_EQ(RawIr().Save(rows), (ProgramLines{"C3 " + EmptyRawCode(), "XCL3|Radio", "C4 12ab", "XCL4|TV"}));
}

// Loading and merging both append: the codes of the rows present stay with
// their rows, and each read row brings its own code.
TEST(RawIrRecords, CodesStayInStepWhenRowsAreAppended)
{
    // Three rows are present and the file adds two; whether merged or loaded, the present rows
    // keep their own codes and the new rows follow with theirs.
    const Rows present = {RawRow("A", "1", Code('1')), RawRow("B", "2", Code('2')), RawRow("C", "3", Code('3'))};
    const ProgramLines file = {"C7 " + Code('7'), "XCL7|Siete", "C8 " + EmptyRawCode(), "XCL8|Ocho"};
    for (const bool merge : {true, false}) {
        Rows rows = present;
        Messages messages;
        if (merge)
            RawIr().Merge(file, rows, messages);
        else
            RawIr().Load(file, rows, messages);
        Rows expected = present;
        expected.push_back(RawRow("Siete", "7", Code('7')));
        expected.push_back(RawRow("Ocho", "8", EmptyRawCode()));
        EXPECT_EQ(rows, expected) << (merge ? "merge" : "load");
    }
}

TEST(RawIrRecords, SaveAndLoadGiveTheSameRows)
{
    // Saving and then loading into empty rows gives back both rows with their labels and codes.
    const Rows rows = {RawRow("Radio", "3", Code('A')), RawRow("TV", "4", Code('B'))};
    Rows loaded;
    Messages messages;
    RawIr().Load(RawIr().Save(rows), loaded, messages);
    EXPECT_EQ(loaded, rows);
}

TEST(RawIrRecords, ChecksLabelThenNumber)
{
    // The first row's code is not a code at all but raises no fault, so FirstFault looks at the
    // label and the number. In the second row the label "T.V" fails at column 0 before the number
    // "x" in column 1 is reached.
    const Rows rows = {RawRow("Radio", "3", "not a code"), RawRow("T.V", "x", "")};
    const auto fault = FirstFault(RawIr(), rows);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->row, 1);
    EXPECT_EQ(fault->col, 0);
    EXPECT_EQ(fault->message, "Error de sintaxis:\ncaracter no permitido: \".\"");
}

// The text a learn gives back and what the row's code and messages must be afterwards.
struct LearnCase {
    const char* name;
    std::string text;
    std::string code; // the row's code afterwards
    Messages messages;
};

// Shown as the case's name in test names and failures.
void PrintTo(const LearnCase& c, std::ostream* out)
{
    *out << c.name;
}

class RawIrLearnTest : public ::testing::TestWithParam<LearnCase> {};

TEST_P(RawIrLearnTest, TakesTheCodeOfTheText)
{
    // Every case starts from a row holding a sendable code. A text that reads as a single record
    // line replaces the code and its size cell; any other text leaves the row as it was and gives
    // a syntax message quoting the text.
    const LearnCase& c = GetParam();
    Row row = RawRow("Radio", "3", Code('A'));
    Messages messages;
    ApplyRawIrLearnText(c.text, row, messages);
    EXPECT_EQ(row, (RawRow("Radio", "3", c.code)));
    EXPECT_EQ(messages, c.messages);
}

// An empty text, a number with no code, and a code in two pieces each leave the code 'A' in place.
INSTANTIATE_TEST_SUITE_P(
    Texts, RawIrLearnTest,
    ::testing::Values(LearnCase{"Code", "C3 " + Code('B'), Code('B'), {}},
                      LearnCase{"NoCodeHeld", "", Code('A'), {"Error de sintaxis: "}},
                      LearnCase{"NumberOnly", "C3", Code('A'), {"Error de sintaxis: C3"}},
                      LearnCase{"TooManyPieces", "C3 AB CD", Code('A'), {"Error de sintaxis: C3 AB CD"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The code column tells whether a row holds a code, and its size; the file
// never holds it.
TEST(RawIrRecords, TheCodeColumnShowsTheSize)
{
    // 1024 hexadecimal digits are 512 bytes, two digits to a byte. EmptyRawCode and "ff" followed
    // by 1022 zeros both give the same size text. An empty code, a short code and a code with a
    // non-hexadecimal character each give the size text for an invalid code.
    EXPECT_EQ(RawCodeSizeText(Code('A')), "512 bytes");
    EXPECT_EQ(RawCodeSizeText(EmptyRawCode()), "vac\xEDo");
    EXPECT_EQ(RawCodeSizeText("ff" + Code('0').substr(2)), "vac\xEDo"); // the controller's mark of no code
    EXPECT_EQ(RawCodeSizeText(""), "no v\xE1lido");
    EXPECT_EQ(RawCodeSizeText("AB"), "no v\xE1lido");
    EXPECT_EQ(RawCodeSizeText(Code('A').substr(1) + "G"), "no v\xE1lido");
    Row row = RawRow("Radio", "3", EmptyRawCode());
    // SetRawCode changes the hidden code and the size cell together, and Save then writes the new
    // code.
    SetRawCode(row, Code('B'));
    EXPECT_EQ(row, RawRow("Radio", "3", Code('B')));
    EXPECT_EQ(RawIr().Save({row}), (ProgramLines{"C3 " + Code('B'), "XCL3|Radio"}));
}

TEST(RawIrRecords, FailedLearnGivesAnEmptyCodeOnlyWhereThereWasNone)
{
    // After a failed learn, a row with no code gets EmptyRawCode, while a row that already had
    // one, even one that cannot be sent, keeps it.
    EXPECT_EQ(RawIrLearnFailureCode(""), EmptyRawCode());
    EXPECT_EQ(RawIrLearnFailureCode("12ab"), "12ab");
    EXPECT_EQ(RawIrLearnCommand("3"), "C3");
}

} // namespace
