// How far a recorded NEC frame may stray from nominal timings and carrier,
// and which codes import with a warning.
#include <gtest/gtest.h>

#include "irformats/NecFrame.h"
#include "irformats/NecTimings.h"
#include "tests/irformats/TimingText.h"

namespace {

struct ToleranceCase {
    const char* name;
    double carrier;
    double mark, zeroSpace, oneSpace;
    const char* doubt;  // a piece of the one warning, "" for none, null when refused
    const char* reason; // a piece of the refusal
};

class NecToleranceTest : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(NecToleranceTest, DecodesWithinTheWindowsAndWarnsBeyondAFifth)
{
    const ToleranceCase& c = GetParam();
    const TimingResult result =
        DecodeNecTimings(SpreadBits(NecFrameTimings(0x20DF10EF), c.mark, c.zeroSpace, c.oneSpace), c.carrier);
    if (!c.doubt) {
        EXPECT_FALSE(result.found);
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
        return;
    }
    ASSERT_TRUE(result.found) << result.reason;
    EXPECT_EQ(NecHexText(result.code), "20DF10EF");
    if (*c.doubt == '\0') {
        EXPECT_TRUE(result.doubts.empty()) << result.doubts.front();
    } else {
        ASSERT_EQ(result.doubts.size(), 1u);
        EXPECT_NE(result.doubts[0].find(c.doubt), std::string::npos) << result.doubts[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NecToleranceTest,
    ::testing::Values(ToleranceCase{"Nominal", 38000, 560, 560, 1690, "", ""},
                      ToleranceCase{"CarrierUnsaid", 0, 560, 560, 1690, "", ""},
                      ToleranceCase{"ThirtySixKilohertzQuiet", 36000, 560, 560, 1690, "", ""},
                      ToleranceCase{"FortyKilohertzWarns", 40000, 560, 560, 1690, "portadora de 40,0 kHz", ""},
                      ToleranceCase{"FortyTwoKilohertzWarns", 42000, 560, 560, 1690, "42,0 kHz", ""},
                      ToleranceCase{"FortyThreeKilohertzRefused", 43000, 560, 560, 1690, nullptr, "43,0 kHz"},
                      ToleranceCase{"ThirtyFourKilohertzRefused", 34000, 560, 560, 1690, nullptr, "34,0 kHz"},
                      ToleranceCase{"WithinAFifthQuiet", 38000, 660, 460, 1400, "", ""},
                      ToleranceCase{"PhoneMarksWarn", 38000, 745, 560, 1690, "marca de 745 \xB5s", ""},
                      ToleranceCase{"ShortSpacesWarn", 38000, 560, 400, 1690, "espacio corto de 400 \xB5s", ""},
                      ToleranceCase{"LongSpacesAtTheFloorWarn", 38000, 560, 560, 1300, "espacio largo de 1300", ""},
                      ToleranceCase{"WorstStrayNamed", 38000, 745, 355, 1690, "espacio corto de 355", ""},
                      ToleranceCase{"LowestMarks", 38000, 350, 560, 1690, "marca de 350", ""},
                      ToleranceCase{"MarksTooLong", 38000, 850, 560, 1690, nullptr, "el bit 1 no tiene"},
                      ToleranceCase{"MarksTooShort", 38000, 300, 560, 1690, nullptr, "el bit 1 no tiene"},
                      ToleranceCase{"SpaceBetweenTheTwo", 38000, 560, 1000, 1000, nullptr, "el bit 1 no tiene"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NecTolerance, BothWarningsAreGivenTogether)
{
    const TimingResult result = DecodeNecTimings(SpreadBits(NecFrameTimings(0x20DF10EF), 745, 560, 1690), 41000);
    ASSERT_EQ(result.doubts.size(), 2u);
    EXPECT_NE(result.doubts[1].find("marca de 745"), std::string::npos);
}

} // namespace
