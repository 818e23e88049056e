// A device that never stops sending, or that sends every byte just within
// the per-byte timeout, or endless short lines: every exchange ends within
// its limits with the usual failure, and memory stays bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>

#include "link/LinkSettings.h"
#include "link/MvcpLink.h"
#include "link/SerialPort.h"
#include "tests/link/HostilePeer.h"
#include "tests/link/LinkTestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

// A guard against hangs, far above every limit these tests meet.
constexpr auto kHangGuard = std::chrono::seconds(30);

using LinkLimitsTest = LinkTest;

TEST_F(LinkLimitsTest, DeviceThatNeverStopsSendingIsNotWaitedFor)
{
    HostilePeer peer(HostilePeer::Behaviour::Babble);
    PortOverride() = peer.DevicePath();

    Clock::time_point start = Clock::now();
    try {
        MvcpLink link(kExpectedIdentification);
        ADD_FAILURE() << "a babbling device passed for the controller";
    } catch (const MvcpException& failure) {
        EXPECT_STREQ(failure.what(), "hardware not found");
    }
    EXPECT_LT(Clock::now() - start, kHangGuard);

    // The start-up probe, before the window appears.
    start = Clock::now();
    ProbeController();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(kProbeDrainMs) + std::chrono::seconds(5));
}

TEST_F(LinkLimitsTest, EndlessShortLinesFailTheCommandWithBoundedMemory)
{
    HostilePeer peer(HostilePeer::Behaviour::ShortLines);
    PortOverride() = peer.DevicePath();
    MvcpLink link(kExpectedIdentification);

    std::vector<std::string> lines;
    const Clock::time_point start = Clock::now();
    try {
        link.Command("B", lines);
        ADD_FAILURE() << "an endless reply ended";
    } catch (const MvcpException& failure) {
        EXPECT_STREQ(failure.what(), "error: B");
    }
    EXPECT_LT(Clock::now() - start, kHangGuard);
    EXPECT_LE(lines.size(), kMaxReplyLines);
}

// Every byte arrives within the per-byte timeout, the reply as a whole far
// beyond what its size takes at the line rate.
TEST_F(LinkLimitsTest, ReplyTrickledJustWithinThePerByteTimeoutTimesOut)
{
    ActiveLinkTimeouts().normalMs = 300;
    HostilePeer peer(HostilePeer::Behaviour::Trickle, 250);
    PortOverride() = peer.DevicePath();
    MvcpLink link(kExpectedIdentification);

    std::vector<std::string> lines;
    const std::string command = "N1 20DF10EF R 1 with a long echo line";
    const Clock::time_point start = Clock::now();
    try {
        link.Command(command, lines);
        ADD_FAILURE() << "a trickled reply was waited for to its end";
    } catch (const SerialPortTimeoutException& failure) {
        EXPECT_STREQ(failure.what(), "timeout");
    }
    // Two per-byte timeouts for the start, one more for the last byte.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(3 * 300 + 2000));
}

// The port layer gives back the line settings and the exclusive flag it
// found, also when the port is the user's terminal.
TEST(SerialPortRelease, LineSettingsAndExclusivityAreGivenBack)
{
    SimPty pty;
    const int terminal = open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    termios cooked{};
    ASSERT_EQ(tcgetattr(terminal, &cooked), 0);
    cooked.c_iflag |= ICRNL | IXON;
    cooked.c_oflag |= OPOST | ONLCR;
    cooked.c_lflag |= ICANON | ECHO | ISIG;
    cooked.c_cc[VMIN] = 1;
    cooked.c_cc[VTIME] = 0;
    ASSERT_EQ(tcsetattr(terminal, TCSANOW, &cooked), 0);
    ASSERT_EQ(tcgetattr(terminal, &cooked), 0);

    {
        SerialPort port(pty.SlavePath(), 9600, 8, 2);
    }

    termios after{};
    ASSERT_EQ(tcgetattr(terminal, &after), 0);
    EXPECT_EQ(after.c_iflag, cooked.c_iflag);
    EXPECT_EQ(after.c_oflag, cooked.c_oflag);
    EXPECT_EQ(after.c_lflag, cooked.c_lflag);
    EXPECT_EQ(after.c_cflag & CSIZE, cooked.c_cflag & CSIZE);
    int exclusive = -1;
    ASSERT_EQ(ioctl(terminal, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    close(terminal);
}

} // namespace
