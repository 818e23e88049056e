#pragma once
// Settings of the controller link that are fixed for users (the protocol's
// own constants are in link/Protocol.h): the per-byte timeouts. Tests shorten the timeouts through LinkTimeouts; the
// command-line tool may name the port instead of searching for it.
#include <functional>
#include <memory>
#include <string>

#include "link/Protocol.h"

class WireChannel;

struct LinkTimeouts {
    unsigned normalMs = 10000;   // per byte, between and during exchanges
    unsigned drainMs = 100;      // per byte while draining stale input
};

// The timeouts every new link uses. Only tests change them.
LinkTimeouts& ActiveLinkTimeouts();

// When not empty, links open this device path instead of searching the
// port names (the identification check still runs).
std::string& PortOverride();

// Observer of every byte on the wire, for the command-line --trace option.
// direction: '>' to the controller, '<' from it. Empty when nobody listens.
using WireTrace = std::function<void(char direction, unsigned char byte)>;
WireTrace& ActiveWireTrace();

// When set, links talk through the channel this opens instead of searching
// for and opening the controller's serial port; an empty result counts as a
// port that cannot be opened. Only tests and fuzzers set it.
using ChannelOpener = std::function<std::unique_ptr<WireChannel>()>;
ChannelOpener& ActiveChannelOpener();

// Keeps the settings above as they are when it is made and puts them back
// when it dies, so that whoever changes them for a while (a test fixture, a
// benchmark) cannot leave them changed for the next one.
class LinkSettingsRestorer {
public:
    LinkSettingsRestorer();
    ~LinkSettingsRestorer();
    LinkSettingsRestorer(const LinkSettingsRestorer&) = delete;
    LinkSettingsRestorer& operator=(const LinkSettingsRestorer&) = delete;

private:
    LinkTimeouts timeouts;
    std::string portOverride;
    WireTrace trace;
    ChannelOpener opener;
};
