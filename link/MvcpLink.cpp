#include "link/MvcpLink.h"

#include <algorithm>
#include <utility>

#include "link/CommPortList.h"
#include "link/LinkSettings.h"
#include "link/Protocol.h"
#include "link/PortHolder.h"
#include "link/SerialPort.h"

namespace {

// Longest block taken from the controller. Its blocks hold one raw IR code
// (512 bytes); a count far beyond that is a broken header, and believing it
// would keep the link reading for as long as bytes keep coming.
constexpr long long kMaxReadBlock = 64 * 1024;

const char* const kHardwareNotFound = "hardware not found";

// The port was searched and none carries the controller's name.
class NoControllerPortException : public MvcpException {
public:
    NoControllerPortException() : MvcpException(kHardwareNotFound) {}
};

std::string FindControllerPort()
{
    if (!PortOverride().empty())
        return PortOverride();
    CommPortList list;
    list.InitializeCom();
    for (const ListedPort& port : list.Ports()) {
        if (MatchPortName(port.names, kControllerDeviceName) != PortNameMatch::None)
            return port.id;
    }
    throw NoControllerPortException();
}

// Opens the controller's port; a refusal is told in `failure` before it
// passes on.
std::unique_ptr<WireChannel> OpenChannel(LinkFailure& failure)
{
    failure.cause = LinkFailureCause::NoController;
    try {
        if (ActiveChannelOpener()) {
            std::unique_ptr<WireChannel> channel = ActiveChannelOpener()();
            if (!channel)
                throw MvcpException(kHardwareNotFound);
            return channel;
        }
        failure.port = FindControllerPort();
        return std::make_unique<SerialPort>(failure.port, kBaudRate, kDataBits, kEvenParity);
    } catch (const SerialPortCannotOpenException& refusal) {
        switch (refusal.Why()) {
        case SerialPortCannotOpenException::Reason::Missing:
            failure.cause = LinkFailureCause::NoController;
            break;
        case SerialPortCannotOpenException::Reason::Busy:
            failure.cause = LinkFailureCause::PortBusy;
            failure.holder = PortHolderName(failure.port);
            break;
        case SerialPortCannotOpenException::Reason::NoPermission:
            failure.cause = LinkFailureCause::NoPermission;
            break;
        case SerialPortCannotOpenException::Reason::Other:
            failure.cause = LinkFailureCause::PortUnusable;
            break;
        }
        throw;
    } catch (const SerialPortException&) {
        failure.cause = LinkFailureCause::PortUnusable;
        throw;
    }
}

bool IsAck(char byte)
{
    return byte == '.' || byte == '/';
}

} // namespace

ControllerNotFoundException::ControllerNotFoundException(LinkFailure failure)
    : MvcpException(kHardwareNotFound), failure(std::move(failure))
{
}

MvcpLink::MvcpLink(const std::string& expectedIdentification, unsigned drainLimitMs)
{
    LinkFailure failure;
    try {
        port = OpenChannel(failure);
        failure.cause = LinkFailureCause::NoAnswer;
        port->SetReadTimeout(ActiveLinkTimeouts().normalMs);
        Drain(drainLimitMs);
        if (!expectedIdentification.empty()) {
            std::vector<std::string> lines;
            try {
                Command("*", lines);
            } catch (const MvcpException&) {
                // "?": something answered, and refused the identification.
                failure.cause = LinkFailureCause::WrongIdentification;
                failure.answer = "?";
                throw;
            }
            // A reply without any data line is as wrong as a different one.
            if (lines.empty() || lines.front() != expectedIdentification) {
                failure.cause = LinkFailureCause::WrongIdentification;
                failure.answer = lines.empty() ? std::string() : lines.front();
                throw MvcpException(kHardwareNotFound);
            }
        }
    } catch (...) {
        port.reset();
        throw ControllerNotFoundException(std::move(failure));
    }
}

MvcpLink::~MvcpLink() = default;

void MvcpLink::BeginExchange(const std::string& command, unsigned replyTimeoutMs)
{
    exchange.active = true;
    exchange.command = command;
    exchange.start = std::chrono::steady_clock::now();
    exchange.allowance = std::chrono::milliseconds(2ull * std::max(ActiveLinkTimeouts().normalMs, replyTimeoutMs));
    exchange.received = 0;
    exchange.lines = 0;
}

void MvcpLink::CountCrossing(std::size_t bytes, bool fromController)
{
    if (!exchange.active)
        return;
    exchange.allowance += std::chrono::microseconds(static_cast<long long>(bytes) * kByteAllowanceUs);
    if (fromController && (exchange.received += bytes) > kMaxReplyBytes)
        throw MvcpException("error: " + exchange.command);
    if (std::chrono::steady_clock::now() - exchange.start > exchange.allowance)
        throw SerialPortTimeoutException("timeout");
}

char MvcpLink::ReadWireByte()
{
    char byte = port->ReadByte();
    if (ActiveWireTrace())
        ActiveWireTrace()('<', static_cast<unsigned char>(byte));
    CountCrossing(1, true);
    return byte;
}

void MvcpLink::WriteWireByte(char byte)
{
    WriteWireBytes(&byte, 1);
}

// One system call for a whole command line or group of block bytes; the
// bytes on the wire are the same as one by one.
void MvcpLink::WriteWireBytes(const char* bytes, std::size_t count)
{
    if (ActiveWireTrace()) {
        for (std::size_t i = 0; i < count; ++i)
            ActiveWireTrace()('>', static_cast<unsigned char>(bytes[i]));
    }
    port->WriteBytes(bytes, count);
    CountCrossing(count, false);
}

void MvcpLink::Flush()
{
    Drain(0);
}

void MvcpLink::Drain(unsigned limitMs)
{
    const LinkTimeouts timeouts = ActiveLinkTimeouts();
    const auto start = std::chrono::steady_clock::now();
    std::chrono::microseconds allowance = std::chrono::milliseconds(timeouts.drainMs);
    unsigned long drained = 0;
    port->SetReadTimeout(timeouts.drainMs);
    for (;;) {
        try {
            ReadWireByte();
        } catch (const std::exception&) {
            break; // the first quiet gap (or a failed read) ends the draining
        }
        allowance += std::chrono::microseconds(kByteAllowanceUs);
        const auto spent = std::chrono::steady_clock::now() - start;
        if (++drained > kMaxDrainBytes || spent > allowance ||
            (limitMs != 0 && spent > std::chrono::milliseconds(limitMs))) {
            port->SetReadTimeout(timeouts.normalMs);
            throw SerialPortTimeoutException("timeout"); // a device that never stops sending
        }
    }
    port->SetReadTimeout(timeouts.normalMs);
}

std::string MvcpLink::ReadLine()
{
    if (!port)
        throw MvcpException(kHardwareNotFound);
    std::string line;
    for (;;) {
        char byte = ReadWireByte();
        if (byte == '\n') {
            if (exchange.active && ++exchange.lines > kMaxReplyLines)
                throw MvcpException("error: " + exchange.command);
            return line;
        }
        if (byte == '\r')
            continue;
        // No reply line of the controller comes near this; a device that
        // keeps talking without a line end is broken, and the exchange fails
        // rather than the memory.
        if (line.size() >= kMaxLineLength)
            throw MvcpException("error: " + lastCommand);
        line += byte;
    }
}

// Ends the exchange whichever way the body leaves. A reply timeout other
// than the normal one holds for this exchange only.
template <typename Body>
void MvcpLink::WithinExchange(const std::string& command, Body body, unsigned replyTimeoutMs)
{
    struct Ending {
        MvcpLink& link;
        bool longerWait;
        ~Ending()
        {
            link.EndExchange();
            if (longerWait) {
                try {
                    link.port->SetReadTimeout(ActiveLinkTimeouts().normalMs);
                } catch (const std::exception&) {
                    // the next read of a broken port fails on its own
                }
            }
        }
    } ending{*this, replyTimeoutMs != 0};
    BeginExchange(command, replyTimeoutMs);
    if (replyTimeoutMs != 0)
        port->SetReadTimeout(replyTimeoutMs);
    body();
}

void MvcpLink::SendLine(const std::string& command)
{
    if (!port)
        throw MvcpException(kHardwareNotFound);
    lastCommand = command;
    const std::string line = command + '\r';
    WriteWireBytes(line.data(), line.size());
    ReadLine();
}

void MvcpLink::Command(const std::string& command, std::vector<std::string>& lines, unsigned replyTimeoutMs)
{
    Flush();
    WithinExchange(
        command,
        [&] {
            SendLine(command);
            for (;;) {
                std::string line = ReadLine();
                if (line == "ok")
                    return;
                if (line == "?")
                    throw MvcpException("error: " + command);
                if (!line.empty() && line[0] != '.')
                    lines.push_back(line);
            }
        },
        replyTimeoutMs);
}

void MvcpLink::EraseProgram()
{
    std::vector<std::string> dropped;
    Command("@", dropped, ActiveLinkTimeouts().eraseMs);
}

long long MvcpLink::ReadHeaderCount(const std::string& command)
{
    // A header without a count leaves the size of the block unknown, so the
    // exchange fails.
    const std::optional<long long> count = BlockHeaderCount(ReadLine());
    if (!count)
        throw MvcpException("error: " + command);
    return *count;
}

void MvcpLink::ReadBlock(const std::string& command, std::vector<unsigned char>& block)
{
    Flush();
    block.clear();
    WithinExchange(command, [&] {
        SendLine(command);
        long long count = ReadHeaderCount(command);
        if (count < 0 || count > kMaxReadBlock)
            throw MvcpException("error: " + command);
        for (long long i = 0; i < count; ++i)
            block.push_back(static_cast<unsigned char>(ReadWireByte()));
        for (int i = 0; i < 3; ++i)
            ReadLine();
        if (ReadLine() != "ok")
            throw MvcpException("error: " + command);
    });
}

void MvcpLink::WriteBlock(const std::string& command, const std::vector<unsigned char>& block)
{
    Flush();
    WithinExchange(command, [&] {
        SendLine(command);
        long long count = ReadHeaderCount(command);
        // The controller may only ask for bytes the caller has; anything else
        // fails before a byte of the block is sent.
        if (count < 0 || static_cast<unsigned long long>(count) > block.size())
            throw MvcpException("error: " + command);

        const std::size_t total = static_cast<std::size_t>(count);
        const std::size_t grouped = total - total % kAckGroup;
        std::size_t sent = 0;
        bool acknowledged = true;
        while (acknowledged && sent < grouped) {
            WriteWireBytes(reinterpret_cast<const char*>(block.data() + sent), kAckGroup);
            sent += kAckGroup;
            for (std::size_t i = 0; i < kAckGroup && acknowledged; ++i)
                acknowledged = IsAck(ReadWireByte());
        }
        while (acknowledged && sent < total) {
            WriteWireByte(static_cast<char>(block[sent++]));
            acknowledged = IsAck(ReadWireByte());
        }
        if (!acknowledged) {
            EndExchange(); // what follows is stale input, drained as such
            Flush();
            throw MvcpException("error: " + command);
        }
        ReadLine();
        if (ReadLine() != "ok")
            throw MvcpException("error: " + command);
    });
}

void ProbeController()
{
    try {
        MvcpLink link("", kProbeDrainMs);
    } catch (...) {
    }
}
