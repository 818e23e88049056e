// The simulated controller's answers, byte for byte, without a line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RecordingWire.h"
#include "sim/ControllerProtocol.h"

namespace {

using Lines = std::vector<std::string>;

struct AnswerCase {
    const char* name;
    Lines before; // commands answered first, their answers not looked at
    std::string command;
    std::string answer; // everything after the echo line
};

void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTest, EchoLineThenTheAnswer)
{
    const AnswerCase& c = GetParam();
    ControllerProtocol protocol;
    RecordingWire wire;
    for (const std::string& command : c.before)
        wire.Feed(protocol, command + "\r");

    EXPECT_EQ(wire.Feed(protocol, c.command + "\r"), c.command + "\r\n" + c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, AnswerTest,
    ::testing::Values(
        AnswerCase{"Identification", {}, "*", std::string(kExpectedIdentification) + "\r\nok\r\n"},
        AnswerCase{
            "LinesOfOneKindInOrderOfArrival", {"B2 0 1", "M1 N1 D10", "B1 1 3 4"}, "B", "B2 0 1\r\nB1 1 3 4\r\nok\r\n"},
        AnswerCase{"NoLinesOfAKind", {"B2 0 1"}, "V", "ok\r\n"},
        AnswerCase{"StoringALine", {}, "N1 20DF10EF R 1", "ok\r\n"},
        AnswerCase{"ParametersReplaceByName",
                   {"R SSID Red uno", "R PORT 9835", "R SSID Otra red"},
                   "R",
                   "R SSID Otra red\r\nR PORT 9835\r\nok\r\n"},
        AnswerCase{"Erase", {"B1 0 1"}, "@", "erased\r\nok\r\n"},
        AnswerCase{"EraseForgetsLines", {"B1 0 1", "@"}, "B", "ok\r\n"},
        AnswerCase{"EraseForgetsRawCodes", {"C5", "@"}, "X", "ok\r\n"}, AnswerCase{"NoRawCodes", {}, "X", "ok\r\n"},
        AnswerCase{"RawNumbersAscendingTenPerLine",
                   {"C12", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11"},
                   "X",
                   "1 2 3 4 5 6 7 8 9 10\r\n11 12\r\nok\r\n"},
        AnswerCase{"TestOfAStoredLine", {"B5 0 1"}, "T B5", "ok\r\n"},
        AnswerCase{"TestOfARawCode", {"C7"}, "T C7", "ok\r\n"},
        AnswerCase{"TestOfAMissingItem", {"B5 0 1"}, "T B50", "?\r\n"},
        AnswerCase{"TestWithoutTarget", {}, "T", "?\r\n"}, AnswerCase{"RawLearn", {}, "C5", "learned\r\nok\r\n"},
        AnswerCase{"RawLearnNeedsANumber", {}, "C5x", "?\r\n"},
        AnswerCase{"AliasLearnReplacesItsLine",
                   {"A3 00000000", "A4 11111111", "A3 L"},
                   "A",
                   "A3 20DF10EF\r\nA4 11111111\r\nok\r\n"},
        AnswerCase{"AliasLearnWithoutNumber", {"A L"}, "A", "A 20DF10EF\r\nok\r\n"},
        AnswerCase{"NecLearn", {"N12 L"}, "N", "N12 20DF10EF R 1\r\nok\r\n"},
        AnswerCase{"LearnWordIsStoredWhenNotAlone", {"A3 L L"}, "A", "A3 L L\r\nok\r\n"},
        AnswerCase{"LabelLinesAreNotForTheController", {}, "XBL1|Sala", "?\r\n"},
        AnswerCase{"UnknownCommand", {}, "Z1", "?\r\n"}, AnswerCase{"EmptyCommand", {}, "", "?\r\n"}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST(ControllerProtocolTest, LineFeedsAreIgnoredAndOnlyCarriageReturnEndsACommand)
{
    ControllerProtocol protocol;
    RecordingWire wire;
    EXPECT_EQ(wire.Feed(protocol, "\nB1 0"), "");
    EXPECT_EQ(wire.Feed(protocol, " 1\n\r"), "B1 0 1\r\nok\r\n");
    EXPECT_EQ(protocol.CommandsReceived(), Lines{"B1 0 1"});
}

TEST(ControllerProtocolTest, AnOverlongCommandLosesItsBeginning)
{
    ControllerProtocol protocol;
    RecordingWire wire;
    wire.Feed(protocol, std::string(64 * 1024, 'Z') + "B\r");
    EXPECT_EQ(protocol.CommandsReceived(), Lines{"B"});
}

TEST(ControllerProtocolTest, AbandonDropsTheCommandInProgress)
{
    ControllerProtocol protocol;
    RecordingWire wire;
    wire.Feed(protocol, "B1 0");
    protocol.Abandon();
    EXPECT_EQ(wire.Feed(protocol, "*\r"), "*\r\n" + std::string(kExpectedIdentification) + "\r\nok\r\n");
}

TEST(ControllerProtocolTest, IdentificationAndLearnedCodesAreTheOnesSet)
{
    ControllerProtocol::Settings settings;
    settings.identification = "QMT471 2099.01.01";
    ControllerProtocol protocol(settings);
    protocol.SetLearnedAliasCode("0A0B0C0D");
    protocol.SetLearnedNecFields("01020304 N 3");
    protocol.SetLearnedRawCode({1, 2, 3});
    RecordingWire wire;

    EXPECT_EQ(wire.Feed(protocol, "*\r"), "*\r\nQMT471 2099.01.01\r\nok\r\n");
    wire.Feed(protocol, "A2 L\rN7 L\rC9\r");
    EXPECT_EQ(protocol.Memory().Lines('A'), Lines{"A2 0A0B0C0D"});
    EXPECT_EQ(protocol.Memory().Lines('N'), Lines{"N7 01020304 N 3"});
    EXPECT_EQ(protocol.Memory().RawCodes().at("9"), (std::vector<unsigned char>{1, 2, 3}));
}

TEST(ControllerProtocolTest, EraseAndLearnsPauseBeforeTheirAnswer)
{
    ControllerProtocol::Settings settings;
    settings.eraseDelayMs = 300;
    settings.learnDelayMs = 40;
    ControllerProtocol protocol(settings);
    RecordingWire wire;

    wire.Feed(protocol, "@\r");
    wire.Feed(protocol, "A1 L\r");
    wire.Feed(protocol, "C2\r");
    wire.Feed(protocol, "B\r"); // no pause
    // The pause comes before the echo line, which goes out with the answer.
    using Wait = std::pair<std::size_t, unsigned>;
    EXPECT_EQ(wire.waits, (std::vector<Wait>{{0, 300}, {15, 40}, {34, 40}}));
}

// Block request: "D" + number, the bytes one at a time, each acknowledged.
class BlockTest : public ::testing::Test {
protected:
    BlockTest() : protocol(SlashEvery(2)) { protocol.SetBlockSize(4); }

    static ControllerProtocol::Settings SlashEvery(unsigned n)
    {
        ControllerProtocol::Settings settings;
        settings.slashAckEvery = n;
        return settings;
    }

    ControllerProtocol protocol;
    RecordingWire wire;
};

TEST_F(BlockTest, BytesAreAcknowledgedAndStored)
{
    EXPECT_EQ(wire.Feed(protocol, "D5\r"), "D5\r\nBLOCK 4\r\n");
    // Block bytes are data, even CR and LF, and never commands.
    EXPECT_EQ(wire.Feed(protocol, "\r\n\x01"), "./.");
    EXPECT_EQ(wire.Feed(protocol, "\xFF"), "/stored\r\nok\r\n");
    EXPECT_EQ(Bytes(protocol.Memory().RawCodes().at("5")), "\r\n\x01\xFF");
    EXPECT_EQ(protocol.CommandsReceived(), Lines{"D5"});
    // After the block, commands again.
    EXPECT_EQ(wire.Feed(protocol, "X\r"), "X\r\n5\r\nok\r\n");
}

TEST_F(BlockTest, ReplyHoldsTheCodePaddedOrCut)
{
    protocol.Memory().SetRawCode("1", {'a', 'b'});
    protocol.Memory().SetRawCode("2", {'a', 'b', 'c', 'd', 'e'});
    const std::string tail = "\r\nEND\r\nCRC 0000\r\nok\r\n";
    EXPECT_EQ(wire.Feed(protocol, "U1\r"), "U1\r\nBLOCK 4\r\nab\xFF\xFF" + tail);
    EXPECT_EQ(wire.Feed(protocol, "U2\r"), "U2\r\nBLOCK 4\r\nabcd" + tail);
    EXPECT_EQ(wire.Feed(protocol, "U3\r"), "U3\r\nBLOCK 4\r\n\xFF\xFF\xFF\xFF" + tail);
}

TEST_F(BlockTest, EmptyBlockIsStoredAtOnce)
{
    protocol.SetBlockSize(0);
    EXPECT_EQ(wire.Feed(protocol, "D5\r"), "D5\r\nBLOCK 0\r\nstored\r\nok\r\n");
    EXPECT_TRUE(protocol.Memory().HasRawCode("5"));
    EXPECT_EQ(wire.Feed(protocol, "B\r"), "B\r\nok\r\n");
}

TEST_F(BlockTest, AbandonedBlockStoresNothingAndCommandsFollow)
{
    wire.Feed(protocol, "D5\r12");
    protocol.Abandon();
    EXPECT_EQ(wire.Feed(protocol, "X\r"), "X\r\nok\r\n");
    EXPECT_FALSE(protocol.Memory().HasRawCode("5"));
}

TEST_F(BlockTest, RefusedAcknowledgementStopsTheBlock)
{
    wire.Feed(protocol, "D5\r123");
    wire.limit = wire.sent.size(); // the link lets go before the last acknowledgement
    EXPECT_EQ(wire.Feed(protocol, "4"), "");
    EXPECT_FALSE(protocol.Memory().HasRawCode("5"));
}

TEST(BlockAcknowledgementTest, EverySixteenthIsASlashUnlessTurnedOff)
{
    for (unsigned every : {16u, 0u}) {
        ControllerProtocol::Settings settings;
        settings.slashAckEvery = every;
        ControllerProtocol protocol(settings);
        RecordingWire wire;
        wire.Feed(protocol, "D1\r");
        std::string expected;
        for (int group = 0; group < 32; ++group)
            expected += std::string(15, '.') + (every ? '/' : '.');
        EXPECT_EQ(wire.Feed(protocol, std::string(512, 'q')), expected + "stored\r\nok\r\n") << every;
    }
}

} // namespace
