/*
 * Tests for ProgramDocument, which keeps one table of rows per record kind in registry order. It
 * loads program lines into those tables, reporting bad lines as messages, collects them back into
 * lines with or without labels, merges commands from another program and validates every cell.
 * SavedProgram is the reference input in saved-file order, WithoutLabels turns it into what the
 * controller sends, and Loaded builds a document from lines that must load without messages. The
 * Table enum indexes the tables by position.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "program/ProgramFile.h"
#include "records/ProgramDocument.h"

namespace {

// 1024 characters, all hexadecimal digits, used as the code of the raw line "C3".
const std::string kRawCode = std::string(512, 'A') + std::string(512, '5');

// Positions of the tables in the document, matching the letters "BMNCSVAR" checked in
// TablesFollowTheRegistryOrder; a change to the registry order must be mirrored here.
enum Table { Buttons, Macros, Nec, Raw, Serial, Speeds, Aliases, Remote };

// A program with every kind, as a saved file holds it: registry order, each
// record followed by its label line.
ProgramLines SavedProgram()
{
    return {
        "B4 1 2 7",
        "XBL4|Luz",
        "B5 0 3",
        "XBL5|Persiana",
        "M2 N12 D10 S3",
        "XML2|Cine",
        "M3 C3",
        "XML3|Radio",
        "N12 20DF10EF R 1",
        "XNL12|Televisor",
        "C3 " + kRawCode,
        "XCL3|Radio",
        "S3 PWR  ON",
        "XSL3|Proyector",
        "V1 9600",
        "A12 20DF10EF",
        "XAL12|TV",
        "R HABILITADO Y",
        "R INSTALACION casa",
        "R SECTOR 1",
        "R SSID Mi red",
        "R WPA2 clave larga",
        "R PORT 9835",
        "R DHCP N",
        "R IP 192.168.1.20",
        "R MASK 255.255.255.0",
        "R GATEWAY 192.168.1.1",
        "R DNS 8.8.8.8",
        "R PIN 4",
    };
}

// Drops every line that starts with 'X', which are the label lines; the empty check keeps line[0]
// from reading past an empty string, and empty lines are kept.
ProgramLines WithoutLabels(ProgramLines lines)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return !line.empty() && line[0] == 'X'; }),
                lines.end());
    return lines;
}

// EXPECT rather than ASSERT because the helper returns a value; a load that gives messages still
// returns the document so the caller's checks run.
ProgramDocument Loaded(const ProgramLines& lines)
{
    ProgramDocument document;
    Messages messages;
    document.LoadAll(lines, messages);
    EXPECT_TRUE(messages.empty());
    return document;
}

TEST(ProgramDocument, TablesFollowTheRegistryOrder)
{
    const ProgramDocument document;
    ASSERT_EQ(document.TableCount(), 8);
    std::string letters;
    for (int i = 0; i < document.TableCount(); ++i)
        letters += document.Kind(i).Letter();
    EXPECT_EQ(letters, "BMNCSVAR");
}

// A new document holds two speed rows and twelve remote rows, yet collecting gives only the twelve
// remote lines, so the untouched speed rows give no lines; the default rows also pass validation.
TEST(ProgramDocument, NewProgramHoldsOnlyTheFixedRows)
{
    const ProgramDocument document;
    EXPECT_EQ(document.Table(Speeds).size(), 2u);
    EXPECT_EQ(document.Table(Remote).size(), 12u);
    const ProgramLines lines = document.Collect(false);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.front(), "R HABILITADO N");
    EXPECT_EQ(lines.back(), "R PIN 0");
    EXPECT_FALSE(document.Validate());
}

// Collect(false) keeps label lines and gives back the saved file exactly, while Collect(true)
// leaves them out and matches WithoutLabels.
TEST(ProgramDocument, LoadedProgramCollectsToTheSameLines)
{
    const ProgramDocument document = Loaded(SavedProgram());
    EXPECT_EQ(document.Collect(false), SavedProgram());
    EXPECT_EQ(document.Collect(true), WithoutLabels(SavedProgram()));
    EXPECT_FALSE(document.Validate());
}

// Reversed, the buttons read "XBL5|Persiana", "B5 0 3", "XBL4|Luz", "B4 1 2 7": the rows follow
// the record lines, so B5 comes first, and each label still finds its record although it comes
// before it. Collected, they give B5, XBL5, B4, XBL4, which is the saved order with entries 0 and
// 2 and entries 1 and 3 swapped. The remote lines come back in saved order, as the unchanged tail
// of expected shows.
TEST(ProgramDocument, CollectPutsKindsInRegistryOrder)
{
    ProgramLines shuffled = SavedProgram();
    std::reverse(shuffled.begin(), shuffled.end());
    const ProgramDocument document = Loaded(shuffled);
    // The rows of one kind follow their lines, so the two buttons and the two
    // macros come back swapped; the kinds return to registry order.
    ProgramLines expected = SavedProgram();
    std::swap(expected[0], expected[2]);
    std::swap(expected[1], expected[3]);
    std::swap(expected[4], expected[6]);
    std::swap(expected[5], expected[7]);
    EXPECT_EQ(document.Collect(false), expected);
}

TEST(ProgramDocument, ExampleProgramLoadsAndSavesUnchanged)
{
    ProgramLines example;
    ASSERT_TRUE(ReadProgramFile(std::string(ZENTROLA_SOURCE_DIR) + "/examples/ejemplo.zolp", example));
    const ProgramDocument document = Loaded(example);
    EXPECT_EQ(document.Collect(false), example);
    EXPECT_FALSE(document.Validate());
}

// A record without a label line gets a default label: the kind's word followed by the record's
// number, such as BOTON4 for "B4". Row 1 of the macros is the "M3" record. Default labels are not
// written when labels are left out, so the lines come back unchanged.
TEST(ProgramDocument, ProgramFromTheControllerGetsDefaultLabels)
{
    const ProgramDocument document = Loaded(WithoutLabels(SavedProgram()));
    EXPECT_EQ(document.Table(Buttons)[0][0], "BOTON4");
    EXPECT_EQ(document.Table(Macros)[1][0], "MACRO3");
    EXPECT_EQ(document.Table(Aliases)[0][0], "ALIASIR12");
    EXPECT_EQ(document.Collect(true), WithoutLabels(SavedProgram()));
}

// The five lines are given in reverse registry order, yet the messages come out in registry order,
// B first, because each table loads its own lines in turn. Each message text is compared byte for
// byte as shown.
TEST(ProgramDocument, LoadMessagesComeInRegistryOrder)
{
    ProgramDocument document;
    Messages messages;
    document.LoadAll({"R", "A12", "V1 9600 8", "M", "B4"}, messages);
    const Messages expected{"Error de sintaxis:\nB4", "Error de sintaxis: M", "Error de sintaxis: V1 9600 8",
                            "Error de sintaxis: A12", "Error de sintaxis: R"};
    EXPECT_EQ(messages, expected);
}

// Each table is compared with the same table of a new document, so cleared fixed rows are back to
// their defaults and every other table is empty.
TEST(ProgramDocument, ClearAllRestoresTheFixedRows)
{
    ProgramDocument document = Loaded(SavedProgram());
    document.ClearAll();
    const ProgramDocument fresh;
    for (int i = 0; i < document.TableCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(document.Table(i), fresh.Table(i));
    }
}

// A second load without clearing appends to the ordinary tables, so the two buttons become four,
// but it fills the fixed speed and remote rows in place, so their counts stay at two and twelve.
TEST(ProgramDocument, LoadingTwiceWithoutClearingKeepsTwoSpeedRows)
{
    ProgramDocument document = Loaded(SavedProgram());
    Messages messages;
    document.LoadAll(SavedProgram(), messages);
    EXPECT_EQ(document.Table(Speeds).size(), 2u);
    EXPECT_EQ(document.Table(Remote).size(), 12u);
    EXPECT_EQ(document.Table(Buttons).size(), 4u);
}

// The other program differs in its remote enable line and its speed line, but merging leaves every
// table other than N, C and S equal to the copy taken before. Those three command tables gain a
// copy of each of their rows, doubling their size, and the merge gives no messages.
TEST(ProgramDocument, MergeAddsOnlyCommands)
{
    ProgramDocument document = Loaded(SavedProgram());
    const ProgramDocument before = document;
    ProgramLines other = SavedProgram();
    std::replace(other.begin(), other.end(), std::string("R HABILITADO Y"), std::string("R HABILITADO N"));
    std::replace(other.begin(), other.end(), std::string("V1 9600"), std::string("V2 300"));
    Messages messages;
    document.MergeAll(other, messages);
    EXPECT_TRUE(messages.empty());
    for (int i = 0; i < document.TableCount(); ++i) {
        SCOPED_TRACE(i);
        const bool command = i == Nec || i == Raw || i == Serial;
        EXPECT_EQ(document.Table(i).size(), before.Table(i).size() * (command ? 2 : 1));
        if (!command) {
            EXPECT_EQ(document.Table(i), before.Table(i));
        }
    }
}

// Two bad cells are set: the alias code cell (column 2 of the only alias row) and the text cell of
// the second macro ("M3"). Validate reports the macro table because it comes first in registry
// order, even though the aliases were changed first. Once the macro is put right, the alias fault
// is reported. Rows and columns count from zero.
TEST(ProgramDocument, ValidateReportsTheFirstTableInRegistryOrder)
{
    ProgramDocument document = Loaded(SavedProgram());
    document.Table(Aliases)[0][2] = "20DF10E";
    document.Table(Macros)[1][2] = "C3,X1";

    auto fault = document.Validate();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->table, Macros);
    EXPECT_EQ(fault->fault.row, 1);
    EXPECT_EQ(fault->fault.col, 2);
    EXPECT_EQ(fault->fault.message, "Error de sintaxis:\ncomando no v\xE1lido");

    document.Table(Macros)[1][2] = "C3";
    fault = document.Validate();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->table, Aliases);
    EXPECT_EQ(fault->fault.message, "Error de sintaxis:\ncodigo no v\xE1lido");
}

} // namespace
