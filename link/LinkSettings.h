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
    unsigned normalMs = 10000; // per byte, between and during exchanges
    unsigned drainMs = 100;    // per byte while draining stale input
    unsigned eraseMs = 30000;  // the erase's whole reply, announced as up to 20 s
};

// Limits of one exchange: a command and its reply, or a block either way.
// Without them a device that never stops sending, or sends every byte just
// within the per-byte timeout, would keep an operation (and the window)
// waiting for ever and its reply lines would fill memory.
//
// Time: the reply may start within one per-byte timeout and pause once more
// as long; then every byte that crosses the line, either way, may take twice
// its time at 9600 baud 8E1 (11 bits). Past it the exchange fails as a silent
// controller does, with "timeout". A silent device is noticed within one more
// per-byte timeout. The erase is the exception: its reply waits for the
// controller to finish erasing, which it announces as up to 20 s; it gets
// 30 s (LinkTimeouts::eraseMs) per byte, and the exchange as much more.
constexpr unsigned kByteAllowanceUs = 2 * 11 * 1000000 / 9600; // 2291 us
// Size: no reply of the controller comes near these (its whole memory, every
// raw IR code included, is far smaller); past them the exchange fails as a
// broken reply does, with "error: " and the command.
constexpr unsigned long kMaxReplyBytes = 128 * 1024;
constexpr unsigned long kMaxReplyLines = 16 * 1024;
// Draining stale input before a command: at most one whole reply abandoned
// by an earlier link and what the system buffers beyond it, ended by the
// quiet gap within the drain timeout plus the allowance of the bytes
// drained; past it "timeout".
constexpr unsigned long kMaxDrainBytes = kMaxReplyBytes + 128 * 1024;
// The start-up probe drains for at most this long: the window must never
// wait for a device that keeps talking.
constexpr unsigned kProbeDrainMs = 1000;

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
