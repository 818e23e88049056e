#include <gtest/gtest.h>

#include <ostream>

#include "review/CellStatus.h"
#include "review/WhereUsed.h"
#include "tests/review/ReviewFixture.h"

namespace {

struct WhereCase {
    const char* name;
    int table;
    int row;
    const char* text;
};

// Shown as the case's name in test names and failures.
void PrintTo(const WhereCase& c, std::ostream* out)
{
    *out << c.name;
}

class WhereUsedTest : public ::testing::TestWithParam<WhereCase> {};

TEST_P(WhereUsedTest, NamesMacrosThenButtons)
{
    const WhereCase& c = GetParam();
    ProgramDocument document = CleanProgram();
    document.Table(kMacros).push_back({"Todo", "4", "N12 n12 S3", ""});
    document.Table(kButtons).push_back({"Todo", "3", "PULSADO", "4 2"});
    EXPECT_EQ(WhereUsedText(ViewOf(document), c.table, c.row), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WhereUsedTest,
    ::testing::Values(
        WhereCase{"NecCommandThroughTwoMacros", kNec, 0,
                  "Usado por: MACRO Encender (M2), MACRO Todo (M4), BOTON Luz (B1), BOTON Cine (B2), BOTON Todo (B3)"},
        WhereCase{"RawCommand", kRaw, 0, "Usado por: MACRO Radio (M3), BOTON Cine (B2)"},
        WhereCase{"Macro", kMacros, 2, "Usado por: BOTON Todo (B3)"},
        WhereCase{"AliasesAreNotTracked", kAliases, 0, ""}, WhereCase{"ButtonsAreUsedByNothing", kButtons, 0, ""},
        WhereCase{"RowOutsideTheTable", kNec, 9, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WhereUsed, CommandNothingUses)
{
    ProgramDocument document = CleanProgram();
    document.Table(kSerial).push_back({"Suelto", "8", "X", ""});
    EXPECT_EQ(WhereUsedText(ViewOf(document), kSerial, 1), "Sin uso: ninguna macro usa este comando");
    EXPECT_TRUE(UsersOfRow(ViewOf(document), ProgramReferences(ViewOf(document)), kSerial, 1).empty());
}

} // namespace

namespace {

TEST(CellStatus, DecodesCodeCellsAndNamesUsersElsewhere)
{
    ProgramDocument document = CleanProgram();
    document.Table(kNec)[1][2] = "20001000";
    const ProgramView program = ViewOf(document);
    EXPECT_EQ(CellStatusText(program, kNec, 0, 2).rfind("NEC est\xE1ndar: direcci\xF3n 0x04, comando 0x08", 0), 0u);
    EXPECT_NE(CellStatusText(program, kNec, 1, 2).find("no est\xE1 invertido"), std::string::npos);
    EXPECT_EQ(CellStatusText(program, kAliases, 0, 2).rfind("NEC extendido: direcci\xF3n 0x0159", 0), 0u);
    EXPECT_EQ(CellStatusText(program, kNec, 0, 0), "Usado por: MACRO Encender (M2), BOTON Luz (B1), BOTON Cine (B2)");
    EXPECT_EQ(CellStatusText(program, kButtons, 0, 1), "");
    document.Table(kNec)[0][2] = "20DF";
    EXPECT_EQ(CellStatusText(ViewOf(document), kNec, 0, 2),
              "C\xF3"
              "digo NEC no v\xE1lido: deben ser 8 cifras hexadecimales");
    EXPECT_EQ(CellStatusText(program, kNec, 5, 2), "");
}

TEST(DeletionQuestion, NamesTheUsersOfEachUsedRow)
{
    ProgramDocument document = CleanProgram();
    document.Table(kSerial).push_back({"Suelto", "8", "X", ""});
    const ProgramView program = ViewOf(document);
    EXPECT_EQ(DeletionQuestion(program, kSerial, {1}), "");
    EXPECT_EQ(DeletionQuestion(program, kMacros, {1}),
              "La fila 2 (Radio, M3) la usan: BOTON Cine (B2).\n\xBF"
              "Eliminarla de todos modos?");
    EXPECT_EQ(DeletionQuestion(program, kSerial, {0, 1}),
              "La fila 1 (Proyector, S3) la usan: MACRO Encender (M2), BOTON Luz (B1), BOTON Cine (B2).\n\xBF"
              "Eliminarla de todos modos?");
}

} // namespace
