// The differences between a program and the controller's, table by table
// and row by row, as zentrola-cli diff and "Comparar con el controlador"
// show them.
#include <gtest/gtest.h>

#include <ostream>

#include "review/ProgramDifferences.h"

namespace {

std::string Raw(char digit)
{
    return std::string(1024, digit);
}

struct DiffCase {
    const char* name;
    ProgramLines program;
    ProgramLines controller;
    std::vector<std::string> text;
};

void PrintTo(const DiffCase& c, std::ostream* out)
{
    *out << c.name;
}

// What a read gives back for the program lines below, unchanged.
const ProgramLines kHeld = {"B4 1 2 7", "N12 20DF10EF R 1", "V1 9600", "R HABILITADO N", "R SSID casa"};

class ProgramDifferencesTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(ProgramDifferencesTest, NamesEachTableAndRow)
{
    const DiffCase& c = GetParam();
    EXPECT_EQ(DifferencesText(ProgramDifferences(c.program, c.controller), "el archivo"), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramDifferencesTest,
    ::testing::Values(
        DiffCase{"Same", kHeld, kHeld, {}},
        // As a write leaves them: single spaces, the wireless switch off, an
        // empty raw code not stored, and any order.
        DiffCase{"SameOnceWritten",
                 {"B4  1 2  7", "C3 " + Raw('F'), "N12 20DF10EF R 1", "V1 9600", "R SSID casa"},
                 {"R SSID casa", "V1 9600", "N12 20DF10EF R 1", "B4 1 2 7", "R HABILITADO N"},
                 {}},
        DiffCase{"RowOnlyInTheProgram",
                 {"B4 1 2 7", "N12 20DF10EF R 1", "N13 20DF8877 R 1", "V1 9600", "R SSID casa"},
                 kHeld,
                 {"LISTA DE COMANDOS INFRARROJOS NEC", "  N13: solo en el archivo, \xABN13 20DF8877 R 1\xBB"}},
        DiffCase{"RowOnlyInTheController",
                 {"N12 20DF10EF R 1", "V1 9600", "R SSID casa"},
                 kHeld,
                 {"LISTA DE BOTONES",
                  "  B4: solo en el controlador, \xAB"
                  "B4 1 2 7\xBB"}},
        DiffCase{"ChangedRowsInTwoTables",
                 {"B4 1 2 7", "N12 20DF10EF R 2", "V1 115200", "R SSID casa"},
                 kHeld,
                 {"LISTA DE COMANDOS INFRARROJOS NEC",
                  "  N12: en el archivo \xABN12 20DF10EF R 2\xBB, en el controlador \xABN12 20DF10EF R 1\xBB",
                  "LISTA DE VELOCIDADES SERIAL",
                  "  V1: en el archivo \xABV1 115200\xBB, en el controlador \xABV1 9600\xBB"}},
        DiffCase{"RawCodesThatPartLate",
                 {"C3 " + Raw('A')},
                 {"C3 " + Raw('A').substr(0, 1000) + Raw('B').substr(0, 24), "R HABILITADO N"},
                 {"LISTA DE COMANDOS INFRARROJOS CRUDOS",
                  "  C3: en el archivo \xAB" + ("C3 " + Raw('A')).substr(0, 59) + "\x85\xBB, en el controlador \xAB" +
                      ("C3 " + Raw('A')).substr(0, 59) +
                      "\x85\xBB (distintos desde el car\xE1"
                      "cter 1004)"}},
        DiffCase{"WirelessSwitch",
                 {"R HABILITADO Y", "R SSID casa"},
                 {"R HABILITADO N", "R SSID casa"},
                 {"LISTA DE PAR\xC1METROS REMOTOS",
                  "  R HABILITADO: en el archivo \xABR HABILITADO Y\xBB, en el controlador \xABR HABILITADO N\xBB"}}),
    [](const ::testing::TestParamInfo<DiffCase>& info) { return std::string(info.param.name); });

} // namespace
