#pragma once
// The ways the simulated controller can be made to misbehave, so that tests
// see the link survive each of them. One fault at a time; it holds for every
// command that begins with its prefix.
#include <cstddef>
#include <string>
#include <utility>

enum class ControllerFault {
    None,
    Silence,               // reads everything, answers nothing
    RefuseAll,             // answers the echo line and "?" (with the
                           //   prefix "X": a controller refusing "X")
    WrongIdentification,   // "*" gives "QMT471 1999.01.01"
    NoIdentificationLine,  // "*" gives only "ok"
    Garbage,               // the reply is 300 bytes of noise, no "ok"
    OverlongLine,          // one data line of 100000 bytes, LF, "ok"
    EndlessLine,           // 256 KiB without LF: more than the link
                           //   takes for one line; dropped when the
                           //   link closes the port
    DropBytes,             // "D": block bytes after the first
                           //   afterBytes are swallowed, not acknowledged
    BadAck,                // "D": byte number afterBytes (from 0) is
                           //   acknowledged with 'x'
    BadBlockEnd,           // "D"/"U": the last line is "fail", not "ok"
    HeaderWithoutCount,    // "D"/"U": header line "BLOCK" alone
    CountLargerThanBlock,  // "D": header asks for the block size + 88 bytes
    DisconnectMidExchange, // after afterBytes bytes of the reply (echo
                           //   line included) the line is closed, as by
                           //   an unplugged cable
    EndlessShortLines,     // after the echo line, "a" lines without end
                           //   (until the link lets go of the port)
    Trickle,               // the usual reply, each byte afterBytes
                           //   milliseconds after the one before
};

struct InjectedFault {
    InjectedFault() = default;
    InjectedFault(ControllerFault fault, std::string commandPrefix = "", std::size_t afterBytes = 0)
        : fault(fault), commandPrefix(std::move(commandPrefix)), afterBytes(afterBytes)
    {
    }

    ControllerFault fault = ControllerFault::None;
    std::string commandPrefix; // empty: every command
    std::size_t afterBytes = 0;

    // This fault when it holds for the command, else none.
    InjectedFault For(const std::string& command) const
    {
        if (fault != ControllerFault::None && command.compare(0, commandPrefix.size(), commandPrefix) == 0)
            return *this;
        return InjectedFault();
    }
};
