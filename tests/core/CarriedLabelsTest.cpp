#include <gtest/gtest.h>

#include "program/CarriedLabels.h"

namespace {

TEST(CarriedLabels, RowsOfTheSameKindAndNumberKeepTheOpenProgramsLabels)
{
    const ProgramLines open{"B1 0 1",          "XBL1|Luz",   "N1 20DF10EF R 1", "XNL1|TV encender", "N2 20DF40BF R 1",
                            "XNL2|TV volumen", "XAL1|Mando", "C3 FF",           "XCL3|Radio"};
    const struct {
        const char* name;
        ProgramLines read;
        ProgramLines labelLines;
        std::size_t rows;
    } cases[] = {
        {"nothing read", {}, {}, 0},
        {"same items", {"B1 0 1", "N1 20DF10EF R 1", "C3 00"}, {"XBL1|Luz", "XNL1|TV encender", "XCL3|Radio"}, 3},
        {"other codes, same numbers", {"N2 00FF00FF N 3"}, {"XNL2|TV volumen"}, 1},
        {"same number, other kind", {"M1 N1", "S2 PWR"}, {}, 0},
        {"numbers match as text", {"N01 20DF10EF R 1"}, {}, 0},
        {"a read item twice counts twice", {"N1 20DF10EF R 1", "N1 11111111 R 1"}, {"XNL1|TV encender"}, 2},
        {"a label without its record still applies", {"A1 20DF10EF"}, {"XAL1|Mando"}, 1},
        {"remote parameters have no labels", {"R PORT 80"}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CarriedLabels carried = CarryLabels(open, c.read);
        EXPECT_EQ(carried.labelLines, c.labelLines);
        EXPECT_EQ(carried.rows, c.rows);
    }
}

} // namespace
