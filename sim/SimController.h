#pragma once
// A simulated QMT controller behind a pseudo-terminal. The link opens
// DevicePath() like any serial port; a thread of this object reads the
// command lines and plays the controller's side of every exchange as
// ControllerProtocol.h describes it (SimShell.h: how the line is played).
//
// When the link closes the port, an unfinished block or reply is abandoned,
// so the next link starts afresh (after draining what is still queued).
//
// Every byte in both directions is recorded. Faults can be injected to make
// the controller misbehave in the ways the link must survive.
//
// Discovery: with Options::announce the simulator writes a file into the
// announce folder that port discovery reads, naming DevicePath() with a name
// that contains "Mirvak VCP"; the file is removed by Disconnect() and the
// destructor. Several simulators may run on one machine at the same time
// (parallel tests): tests that are not about discovery should rather set
// PortOverride() to DevicePath() (and may turn announce off), or give each
// simulator a private announceDir together with a DiscoveryRootsRestorer.
//
// All public members may be called from any thread; the destructor stops the
// thread and closes the pseudo-terminal. Throws SimulatorException when no
// pseudo-terminal can be had.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "link/Protocol.h"
#include "sim/ControllerFault.h"

class SimShell;

class SimController {
public:
    struct Options {
        // Both directions at the line rate of 9600 8E1 (11 bits, about
        // 1.15 ms per byte): a reply byte reaches the link one byte time
        // after the one before it, and a byte from the link is taken one
        // byte time after it was sent (or after the byte before it).
        bool paced = false;
        // How long "@" takes before its "ok".
        unsigned eraseDelayMs = 0;
        // How long a learn waits, as for the remote's key, before "learned".
        unsigned learnDelayMs = 0;
        // The line answered to "*".
        std::string identification = kExpectedIdentification;
        // Announce the port to discovery while running.
        bool announce = true;
        // Folder for the announce file; empty: the folder discovery reads by
        // default (CommPortList::AnnounceDirectory()).
        std::string announceDir;
        // The port name written into the announce file.
        std::string announceName = "Mirvak VCP (simulated)";
        // Every n-th acknowledgement of a block is '/' (0: never).
        unsigned slashAckEvery = 16;
    };

    using Fault = ControllerFault;

    SimController();
    explicit SimController(Options options);
    ~SimController();
    SimController(const SimController&) = delete;
    SimController& operator=(const SimController&) = delete;

    // Why the port could not be announced (empty when it was, or when no
    // announcement was asked for).
    std::string AnnounceProblem() const;

    // The slave side, e.g. "/dev/pts/7": what SerialPort opens.
    const std::string& DevicePath() const;

    // Stored program.
    std::vector<std::string> Stored(char kind) const;
    // Stores a line as if it had been received (R lines update by name).
    void Store(const std::string& line);
    std::map<std::string, std::vector<unsigned char>> RawCodes() const;
    void SetRawCode(const std::string& number, std::vector<unsigned char> code);

    // What the learn commands learn. Alias: the code text ("20DF10EF");
    // NEC: the fields after the number ("20DF10EF R 1"); raw: the bytes.
    void SetLearnedAliasCode(const std::string& code);
    void SetLearnedNecFields(const std::string& fields);
    void SetLearnedRawCode(std::vector<unsigned char> code);

    // Count of the block header of "D" and "U" (512 unless changed).
    void SetBlockSize(std::size_t count);
    std::size_t BlockSize() const;

    // One fault at a time; it holds for every command beginning with
    // commandPrefix (empty: every command) until ClearFault().
    void InjectFault(Fault fault, const std::string& commandPrefix = "", std::size_t afterBytes = 0);
    void ClearFault();

    // Scripted reply: when exactly this command arrives, its echo line is
    // followed by these bytes verbatim (no line ends added) instead of the
    // normal reply. Holds until ClearScripts().
    void ScriptReply(const std::string& command, const std::string& replyBytes);
    void ClearScripts();

    // Sends bytes now, unasked (stale input for the link to drain).
    void SendUnsolicited(const std::string& bytes);

    // Recording of the wire: bytes from the link, bytes to the link, and the
    // command lines received (without CR; block bytes are not commands).
    std::vector<unsigned char> BytesIn() const;
    std::vector<unsigned char> BytesOut() const;
    std::vector<std::string> CommandsReceived() const;
    void ClearRecording();

    // Closes the pseudo-terminal as an unplugged cable would; the device
    // path disappears and the announce file is removed.
    void Disconnect();
    bool Connected() const;

private:
    std::unique_ptr<SimShell> shell;
};
