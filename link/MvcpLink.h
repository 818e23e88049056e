#pragma once
// One connection to the controller: finds its port, opens it at 9600 8E1,
// drains stale input and checks the identification; then exchanges commands,
// reply lines and counted blocks. A link lives for one controller operation.
#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "link/LinkFailure.h"

#include "program/ZentrolaException.h"

class WireChannel;

class MvcpException : public ZentrolaException {
public:
    explicit MvcpException(const std::string& text) : ZentrolaException(text) {}
};

// No link could be made: the text is "hardware not found", the failure says why.
class ControllerNotFoundException : public MvcpException {
public:
    explicit ControllerNotFoundException(LinkFailure failure);
    const LinkFailure& Failure() const { return failure; }

private:
    LinkFailure failure;
};

class MvcpLink {
public:
    // Raises ControllerNotFoundException ("hardware not found") on any
    // failure, with the port closed first. An empty identification sends no
    // command. A drain limit (milliseconds, 0: the usual one) bounds the
    // first draining.
    explicit MvcpLink(const std::string& expectedIdentification, unsigned drainLimitMs = 0);
    ~MvcpLink();
    MvcpLink(const MvcpLink&) = delete;
    MvcpLink& operator=(const MvcpLink&) = delete;

    void Flush();
    std::string ReadLine();
    void SendLine(const std::string& command);
    // replyTimeoutMs, when not 0, is the per-byte timeout of this reply.
    void Command(const std::string& command, std::vector<std::string>& lines, unsigned replyTimeoutMs = 0);
    // Waits up to LinkTimeouts::eraseMs for the controller to finish.
    void EraseProgram();
    void ReadBlock(const std::string& command, std::vector<unsigned char>& block);
    void WriteBlock(const std::string& command, const std::vector<unsigned char>& block);

    // Longest reply line accepted; a controller that sends more without a
    // line end fails the exchange instead of filling memory.
    static constexpr std::size_t kMaxLineLength = 64 * 1024;

private:
    // The limits of LinkSettings.h over one exchange.
    struct Exchange {
        bool active = false;
        std::string command;
        std::chrono::steady_clock::time_point start;
        std::chrono::microseconds allowance{0};
        unsigned long received = 0;
        unsigned long lines = 0;
    };
    void BeginExchange(const std::string& command, unsigned replyTimeoutMs);
    void EndExchange() { exchange.active = false; }
    void CountCrossing(std::size_t bytes, bool fromController);
    void Drain(unsigned limitMs);
    template <typename Body>
    void WithinExchange(const std::string& command, Body body, unsigned replyTimeoutMs = 0);

    char ReadWireByte();
    void WriteWireByte(char byte);
    void WriteWireBytes(const char* bytes, std::size_t count);
    long long ReadHeaderCount(const std::string& command);

    std::unique_ptr<WireChannel> port;
    std::string lastCommand; // the command whose reply is being read
    Exchange exchange;
};

// The start-up probe: construct and destroy a link without identification,
// every error dropped.
void ProbeController();
