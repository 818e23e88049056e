#include <gtest/gtest.h>

#include <ostream>

#include "irformats/NecFrame.h"

namespace {

struct DecodeCase {
    const char* name;
    const char* text;
    bool extended;
    uint16_t address;
    uint8_t command;
    bool inverted;
    const char* byteView;
    uint32_t reversedWord;
    const char* scancode;
};

// Shown as the case's name in test names and failures.
void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << c.name;
}

class NecDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(NecDecodeTest, GivesAddressCommandAndSpellings)
{
    const DecodeCase& c = GetParam();
    const auto frame = DecodeNecText(c.text);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->extendedAddress, c.extended);
    EXPECT_EQ(frame->address, c.address);
    EXPECT_EQ(frame->command, c.command);
    EXPECT_EQ(frame->commandInverted, c.inverted);
    EXPECT_EQ(NecByteView(*frame), c.byteView);
    EXPECT_EQ(NecBitReversedWord(frame->code), c.reversedWord);
    EXPECT_EQ(NecScancode(*frame), c.scancode);
}

// Known codes: a common TV power code, encoder results of a public IR library,
// a machine-converted code with a plain command byte, a failed learn.
INSTANTIATE_TEST_SUITE_P(
    Codes, NecDecodeTest,
    ::testing::Values(
        DecodeCase{"TvPower", "20DF10EF", false, 0x04, 0x08, true, "04FB08F7", 0xF708FB04, "0x0408"},
        DecodeCase{"LowerCase", "20df10ef", false, 0x04, 0x08, true, "04FB08F7", 0xF708FB04, "0x0408"},
        DecodeCase{"AddressOneCommandTwo", "807F40BF", false, 0x01, 0x02, true, "01FE02FD", 0xFD02FE01, "0x0102"},
        DecodeCase{"Address59Command16", "9A656897", false, 0x59, 0x16, true, "59A616E9", 0xE916A659, "0x5916"},
        DecodeCase{"ExtendedAddress", "9A806897", true, 0x0159, 0x16, true, "590116E9", 0xE9160159, "0x590116"},
        DecodeCase{"CommandNotInverted", "20001000", true, 0x0004, 0x08, false, "04000800", 0x00080004, "0x00040008"},
        DecodeCase{"FailedLearn", "FFFFFFFF", true, 0xFFFF, 0xFF, false, "FFFFFFFF", 0xFFFFFFFF, "0xFFFFFFFF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NecDecode, RefusesTextThatIsNotEightHexDigits)
{
    for (const char* text : {"", "20DF10E", "20DF10EF0", "0x20DF10", "20DF 0EF", "20DG10EF", " 20DF10E"})
        EXPECT_FALSE(DecodeNecText(text)) << text;
}

TEST(NecDecode, StandardFrameOnlyWithInvertedCommandAndNotAFailedLearn)
{
    EXPECT_TRUE(DecodeNecText("20DF10EF")->IsStandardFrame());
    EXPECT_TRUE(DecodeNecText("9A806897")->IsStandardFrame());
    EXPECT_FALSE(DecodeNecText("20001000")->IsStandardFrame());
    EXPECT_TRUE(DecodeNecText("FFFFFFFF")->failedLearn);
    EXPECT_FALSE(DecodeNecText("FFFFFFFF")->IsStandardFrame());
}

TEST(NecEncode, BuildsCodesFromBytesAndFromAddressAndCommand)
{
    EXPECT_EQ(NecHexText(NecCodeFromWireBytes(0x04, 0xFB, 0x08, 0xF7)), "20DF10EF");
    EXPECT_EQ(NecHexText(NecCodeFromAddressCommand(0x04, 0x08)), "20DF10EF");
    EXPECT_EQ(NecHexText(NecCodeFromAddressCommand(0x0159, 0x16)), "9A806897");
    EXPECT_EQ(NecHexText(NecCodeFromAddressCommand(0x00, 0x00)), "00FF00FF");
}

TEST(NecEncode, EveryCodeDecodesAndEncodesBack)
{
    for (uint32_t code : {0x00000000u, 0x20DF10EFu, 0x12345678u, 0xFFFFFFFFu, 0x80000001u}) {
        const NecFrame frame = DecodeNecCode(code);
        const auto& b = frame.wireBytes;
        EXPECT_EQ(NecCodeFromWireBytes(b[0], b[1], b[2], b[3]), code);
    }
}

TEST(NecRepair, InvertsTheCommandIntoTheFourthByte)
{
    EXPECT_EQ(NecHexText(RepairedNecCode(*DecodeNecText("20001000"))), "200010EF");
    EXPECT_EQ(NecHexText(RepairedNecCode(*DecodeNecText("20DF10EF"))), "20DF10EF");
}

TEST(NecDescribe, NamesTheKindTheSpellingsAndTheDoubt)
{
    EXPECT_EQ(DescribeNecFrame(*DecodeNecText("20DF10EF")),
              "NEC est\xE1ndar: direcci\xF3n 0x04, comando 0x08 \xB7 bytes 04 FB 08 F7 \xB7 palabra invertida "
              "F708FB04 \xB7 Linux 0x0408");
    const std::string extended = DescribeNecFrame(*DecodeNecText("9A806897"));
    EXPECT_EQ(extended.rfind("NEC extendido: direcci\xF3n 0x0159, comando 0x16", 0), 0u) << extended;
    EXPECT_NE(DescribeNecFrame(*DecodeNecText("20001000")).find("no est\xE1 invertido"), std::string::npos);
    EXPECT_NE(DescribeNecFrame(*DecodeNecText("FFFFFFFF")).find("aprendizaje fallido"), std::string::npos);
}

} // namespace
