#pragma once
// A SimWire that keeps what the protocol sends and the pauses it asks for,
// and refuses bytes past a limit, as a link that lets go of the port.
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "sim/ControllerProtocol.h"
#include "sim/SimWire.h"

class RecordingWire : public SimWire {
public:
    bool Send(const std::string& bytes) override
    {
        if (hungUp)
            return false;
        const std::size_t room = limit - sent.size();
        sent += bytes.substr(0, room);
        return bytes.size() <= room;
    }
    void Wait(unsigned milliseconds) override { waits.emplace_back(sent.size(), milliseconds); }
    void Hangup() override { hungUp = true; }

    // Feeds the bytes one at a time; returns what was sent meanwhile.
    std::string Feed(ControllerProtocol& protocol, const std::string& bytes)
    {
        const std::size_t before = sent.size();
        for (char byte : bytes)
            protocol.Take(static_cast<unsigned char>(byte), *this);
        return sent.substr(before);
    }

    std::string sent;
    // Where each pause was asked for (bytes sent before it) and how long.
    std::vector<std::pair<std::size_t, unsigned>> waits;
    bool hungUp = false;
    // Sends fail once this many bytes have gone out.
    std::size_t limit = std::numeric_limits<std::size_t>::max();
};

inline std::string Bytes(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}
