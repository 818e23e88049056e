#pragma once
// The simulated controller's side of every exchange, without a line, a
// thread or a clock of its own: bytes from the link come in one at a time
// through Take(), the answers go out through a SimWire, and every pause the
// controller takes is asked of that wire. The shell (SimController) owns
// the pseudo-terminal, the pacing and the thread and calls this object under
// its lock; the protocol's own tests drive it directly.
//
//   every command line (ended by CR; LF is ignored) is answered first by one
//   line that repeats the command (the line the link discards), then by the
//   reply. Reply lines end with CR LF.
//
//   "*"             identification line, "ok"
//   "@"             erases every stored line and raw code (waits
//                   Settings::eraseDelayMs first), "erased", "ok"
//   "B" "M" "N" "S" "V" "A" "R"
//                   every stored line of that kind in order, "ok"
//   a record line of kind B M N S V A (e.g. "N12 20DF10EF R 1")
//                   stored as received (appended), "ok"
//   "R NAME VALUE"  sets parameter NAME (replaces an earlier R line of the
//                   same name, else appends), "ok"
//   "D" + number    block request: header "BLOCK <n>" (n = BlockSize()),
//                   one acknowledgement byte per byte received ('/' for
//                   every Settings::slashAckEvery-th byte, '.' otherwise),
//                   then the line "stored", then "ok"; the bytes become the
//                   raw code of that number
//   "U" + number    block reply: header "BLOCK <n>", n bytes of the raw code
//                   (0xFF for a number without code; padded with 0xFF),
//                   three lines, "ok"
//   "X"             the numbers of the stored raw codes, ten per line,
//                   separated by spaces, ascending, "ok"
//   "T " + target   "ok" when the item exists (a stored line whose first
//                   word is the target, or "C" + a stored raw code number),
//                   "?" otherwise
//   "A" + n + " L"  learns (waits Settings::learnDelayMs first): stores
//                   "A<n> " + learned alias code (replacing a line with the
//                   same first word), "learned", "ok"
//   "N" + n + " L"  learns: stores "N<n> " + learned NEC fields, likewise
//   "C" + n         learns: the learned raw code becomes the code of n,
//                   "learned", "ok"
//   anything else   "?"
//
// A command longer than 64 KiB is cut: its first part is forgotten.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "link/Protocol.h"
#include "sim/ControllerFault.h"
#include "sim/ControllerMemory.h"
#include "sim/SimWire.h"

class ControllerProtocol {
public:
    struct Settings {
        // The line answered to "*".
        std::string identification = kExpectedIdentification;
        // How long "@" takes before its answer.
        unsigned eraseDelayMs = 0;
        // How long a learn waits, as for the remote's key, before "learned".
        unsigned learnDelayMs = 0;
        // Every n-th acknowledgement of a block is '/' (0: never).
        unsigned slashAckEvery = 16;
    };

    ControllerProtocol();
    explicit ControllerProtocol(Settings settings);

    // One byte from the link; what it completes is answered through wire.
    void Take(unsigned char byte, SimWire& wire);
    // The link let go of the port: an unfinished command or block is
    // dropped, so that the next link starts afresh.
    void Abandon();

    ControllerMemory& Memory() { return memory; }
    const ControllerMemory& Memory() const { return memory; }

    // What the learn commands learn. Alias: the code text ("20DF10EF");
    // NEC: the fields after the number ("20DF10EF R 1"); raw: the bytes.
    void SetLearnedAliasCode(const std::string& code) { learnedAlias = code; }
    void SetLearnedNecFields(const std::string& fields) { learnedNec = fields; }
    void SetLearnedRawCode(std::vector<unsigned char> code) { learnedRaw = std::move(code); }

    // Count of the block header of "D" and "U".
    void SetBlockSize(std::size_t count) { blockSize = count; }
    std::size_t BlockSize() const { return blockSize; }

    void InjectFault(const InjectedFault& injected) { fault = injected; }

    // Scripted reply: when exactly this command arrives, its echo line is
    // followed by these bytes verbatim instead of the normal reply.
    void ScriptReply(const std::string& command, const std::string& replyBytes) { scripts[command] = replyBytes; }
    void ClearScripts() { scripts.clear(); }

    // The command lines received, without CR (block bytes are not commands).
    const std::vector<std::string>& CommandsReceived() const { return commands; }
    void ClearCommands() { commands.clear(); }

private:
    struct BlockIn {
        bool active = false;
        std::string number;
        std::size_t expected = 0;
        std::vector<unsigned char> bytes;
        std::size_t seen = 0;
        InjectedFault fault;
    };

    void HandleCommand(const std::string& command, SimWire& wire);
    std::string Answer(const std::string& command, const InjectedFault& active, SimWire& wire);
    std::string Learn(char kind, const std::string& rest, SimWire& wire);
    std::string BlockRequest(const std::string& number, const InjectedFault& active);
    std::string BlockReply(const std::string& number, const InjectedFault& active) const;
    void BlockByte(unsigned char byte, SimWire& wire);
    static void Reply(const std::string& bytes, const InjectedFault& active, SimWire& wire);

    const Settings settings;
    ControllerMemory memory;
    std::string learnedAlias = "20DF10EF";
    std::string learnedNec = "20DF10EF R 1";
    std::vector<unsigned char> learnedRaw;
    std::size_t blockSize = 512;
    InjectedFault fault;
    std::map<std::string, std::string> scripts;
    std::vector<std::string> commands;

    std::string pendingCommand;
    BlockIn block;
};
