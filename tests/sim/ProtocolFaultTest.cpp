// The simulated controller's faults, byte for byte, without a line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RecordingWire.h"
#include "sim/ControllerProtocol.h"

namespace {

using F = ControllerFault;
const std::string kId = kExpectedIdentification;
const std::string kReplyTail = "\r\nEND\r\nCRC 0000\r\n";

struct FaultCase {
    const char* name;
    InjectedFault fault;
    std::string input; // bytes from the link (block size 4)
    std::string output;
    bool hangsUp;
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, AnswersAsTheFaultSays)
{
    const FaultCase& c = GetParam();
    ControllerProtocol protocol;
    protocol.SetBlockSize(4);
    protocol.Memory().SetRawCode("5", {'a', 'b', 'c', 'd'});
    protocol.InjectFault(c.fault);
    RecordingWire wire;

    EXPECT_EQ(wire.Feed(protocol, c.input), c.output);
    EXPECT_EQ(wire.hungUp, c.hangsUp);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    ::testing::Values(
        FaultCase{"SilenceAnswersNothing", {F::Silence}, "*\rB\r", "", false},
        FaultCase{"RefuseAll", {F::RefuseAll}, "*\r", "*\r\n?\r\n", false},
        FaultCase{"RefuseOnlyWhatThePrefixNames", {F::RefuseAll, "X"}, "X\rB\r", "X\r\n?\r\nB\r\nok\r\n", false},
        FaultCase{"WrongIdentification", {F::WrongIdentification}, "*\r", "*\r\nQMT471 1999.01.01\r\nok\r\n", false},
        FaultCase{"NoIdentificationLine", {F::NoIdentificationLine}, "*\r", "*\r\nok\r\n", false},
        FaultCase{"OverlongLine", {F::OverlongLine}, "B\r", "B\r\n" + std::string(100000, 'Z') + "\r\nok\r\n", false},
        FaultCase{"EndlessLine", {F::EndlessLine}, "B\r", "B\r\n" + std::string(256 * 1024, 'Z'), false},
        FaultCase{"DropBytesLeavesTheBlockOpen", {F::DropBytes, "D", 2}, "D1\rabcd", "D1\r\nBLOCK 4\r\n..", false},
        FaultCase{"BadAck", {F::BadAck, "D", 1}, "D1\rabcd", "D1\r\nBLOCK 4\r\n.x..stored\r\nok\r\n", false},
        FaultCase{"BadBlockEndOfARequest",
                  {F::BadBlockEnd, "D"},
                  "D1\rabcd",
                  "D1\r\nBLOCK 4\r\n....stored\r\nfail\r\n",
                  false},
        FaultCase{"BadBlockEndOfAReply",
                  {F::BadBlockEnd, "U"},
                  "U5\r",
                  "U5\r\nBLOCK 4\r\nabcd" + kReplyTail + "fail\r\n",
                  false},
        FaultCase{"HeaderWithoutCountOfARequest", {F::HeaderWithoutCount}, "D1\r", "D1\r\nBLOCK\r\n", false},
        FaultCase{"HeaderWithoutCountOfAReply", {F::HeaderWithoutCount}, "U5\r", "U5\r\nBLOCK\r\n", false},
        FaultCase{"CountLargerThanBlock", {F::CountLargerThanBlock, "D"}, "D1\rabcd", "D1\r\nBLOCK 92\r\n....", false},
        FaultCase{"DisconnectMidExchange", {F::DisconnectMidExchange, "*", 5}, "*\r", "*\r\nQM", true},
        FaultCase{"DisconnectBeforeTheEcho", {F::DisconnectMidExchange, "", 0}, "B\r", "", true},
        FaultCase{"TrickleSendsTheUsualReply", {F::Trickle, "*", 250}, "*\r", "*\r\n" + kId + "\r\nok\r\n", false}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST(ProtocolFaultTest, GarbageNeverReadsAsAnAnswer)
{
    ControllerProtocol protocol;
    protocol.InjectFault({F::Garbage});
    RecordingWire wire;
    const std::string sent = wire.Feed(protocol, "B\r");

    ASSERT_EQ(sent.size(), 3u + 300u);
    EXPECT_EQ(sent.substr(0, 3), "B\r\n");
    const std::string noise = sent.substr(3);
    EXPECT_EQ(noise.find('o'), std::string::npos);
    EXPECT_EQ(noise.find('?'), std::string::npos);
}

TEST(ProtocolFaultTest, EndlessShortLinesUntilTheLinkLetsGo)
{
    ControllerProtocol protocol;
    protocol.InjectFault({F::EndlessShortLines, "B"});
    RecordingWire wire;
    wire.limit = 1000;
    const std::string sent = wire.Feed(protocol, "B\r");

    ASSERT_EQ(sent.size(), 1000u);
    EXPECT_EQ(sent.substr(0, 9), "B\r\na\r\na\r\n");
    // Once the link is gone the protocol answers the next command afresh.
    wire.limit = std::string::npos;
    protocol.InjectFault({});
    EXPECT_EQ(wire.Feed(protocol, "X\r"), "X\r\nok\r\n");
}

TEST(ProtocolFaultTest, TricklePausesBeforeEveryByte)
{
    ControllerProtocol protocol;
    protocol.InjectFault({F::Trickle, "B", 250});
    RecordingWire wire;
    const std::string sent = wire.Feed(protocol, "B\r");

    ASSERT_EQ(sent, "B\r\nok\r\n");
    ASSERT_EQ(wire.waits.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(wire.waits[i], std::make_pair(i, 250u));
}

TEST(ProtocolFaultTest, ScriptedReplyFollowsTheEchoVerbatim)
{
    ControllerProtocol protocol;
    protocol.ScriptReply("*", "QMT471 2012.02.07\nok");
    RecordingWire wire;
    EXPECT_EQ(wire.Feed(protocol, "*\r"), "*\r\nQMT471 2012.02.07\nok");
    EXPECT_EQ(wire.Feed(protocol, "* \r"), "* \r\n?\r\n");
    protocol.ClearScripts();
    EXPECT_EQ(wire.Feed(protocol, "*\r"), "*\r\n" + kId + "\r\nok\r\n");
}

TEST(ProtocolFaultTest, SilenceStillRecordsTheCommand)
{
    ControllerProtocol protocol;
    protocol.InjectFault({F::Silence, "B"});
    RecordingWire wire;
    wire.Feed(protocol, "B1 0 1\r");
    EXPECT_EQ(protocol.CommandsReceived(), std::vector<std::string>{"B1 0 1"});
    EXPECT_TRUE(protocol.Memory().Lines('B').empty());
}

} // namespace
