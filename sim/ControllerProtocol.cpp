/*
 * Plays the controller's side of the line protocol, one byte at a time. Take gathers bytes into a
 * command until CR; while a "D" block is open, it hands each byte to BlockByte instead.
 * HandleCommand records the command and picks the fault that applies to it. It then sends a
 * scripted reply, plays a fault that replaces the reply, or lets Answer build the normal reply,
 * all through Reply. The open block lives in block from BlockRequest until its last expected byte,
 * and Abandon resets it along with any partial command.
 */
#include "sim/ControllerProtocol.h"

#include <algorithm>
#include <cstring>

#include "program/TextSplit.h"

namespace {

constexpr std::size_t kOverlongLine = 100000;
constexpr std::size_t kEndlessLine = 256 * 1024;
constexpr std::size_t kLongestCommand = 64 * 1024;
// Kinds that list their lines when sent alone and store a record line when followed by more text.
const char kListKinds[] = "BMNSVAR";

// The check for '\0' is needed because strchr finds the terminator, which would make an empty
// command count as a list kind.
bool IsListKind(char kind)
{
    return kind != '\0' && std::strchr(kListKinds, kind) != nullptr;
}

bool AllDigits(const std::string& text)
{
    return text.find_first_not_of("0123456789") == std::string::npos;
}

std::string Noise(std::size_t count)
{
    // Bytes of every kind, line ends among them, but never a line that reads
    // as "ok" or "?".
    std::string noise;
    // The seed is fixed, so a given count always yields the same noise and a test sees the same
    // bytes each run.
    unsigned state = 12345;
    while (noise.size() < count) {
        state = state * 1103515245u + 12345u;
        char byte = static_cast<char>((state >> 16) & 0xFF);
        if (byte == 'o' || byte == '?')
            byte = 'x';
        noise += byte;
    }
    return noise;
}

std::vector<unsigned char> DefaultLearnedRaw()
{
    // This is the raw code learned until SetLearnedRawCode: byte i is (i*7+1) kept to seven bits,
    // e.g. byte 20 is 141 & 0x7F = 13.
    std::vector<unsigned char> code(512);
    for (std::size_t i = 0; i < code.size(); ++i)
        code[i] = static_cast<unsigned char>((i * 7 + 1) & 0x7F);
    return code;
}

// "A L", "A5 L", "N12 L": a learn of that kind; number is what follows the
// kind letter ("" or "5").
bool IsLineLearn(const std::string& rest, std::string& number)
{
    const std::vector<std::string> words = SplitAtSpaces(rest);
    // A single "L" after a leading space is a learn without a number ("A L"). Two words without a
    // leading space give the number ("A5 L" yields "5"). A space before the number, as in "A 5 L",
    // matches neither case.
    if (words.size() == 1 && words[0] == "L" && rest[0] == ' ') {
        number.clear();
        return true;
    }
    if (words.size() == 2 && words[1] == "L" && rest[0] != ' ') {
        number = words[0];
        return true;
    }
    return false;
}

std::string BlockEnd(const InjectedFault& active)
{
    return active.fault == ControllerFault::BadBlockEnd ? "fail\r\n" : "ok\r\n";
}

} // namespace

ControllerProtocol::ControllerProtocol() : ControllerProtocol(Settings()) {}

ControllerProtocol::ControllerProtocol(Settings settings)
    : settings(std::move(settings)), learnedRaw(DefaultLearnedRaw())
{
}

void ControllerProtocol::Take(unsigned char byte, SimWire& wire)
{
    // While a block is open, every byte, CR and LF included, is block data rather than command
    // text.
    if (block.active) {
        BlockByte(byte, wire);
        return;
    }
    if (byte == '\r') {
        std::string command;
        // The swap empties the buffer before the command is handled.
        command.swap(pendingCommand);
        HandleCommand(command, wire);
    } else if (byte != '\n') {
        // When the buffer reaches the cap it is emptied, so an overlong command keeps only the
        // bytes after the last clearing.
        if (pendingCommand.size() >= kLongestCommand)
            pendingCommand.clear();
        pendingCommand += static_cast<char>(byte);
    }
}

void ControllerProtocol::Abandon()
{
    block = BlockIn();
    pendingCommand.clear();
}

void ControllerProtocol::HandleCommand(const std::string& command, SimWire& wire)
{
    // Every command is recorded, even one that Silence leaves unanswered.
    commands.push_back(command);
    const InjectedFault active = fault.For(command);
    if (active.fault == ControllerFault::Silence)
        return;

    // The first line of every answer repeats the command.
    const std::string echo = command + "\r\n";
    // A script wins over every fault except Silence. Its bytes still pass through Reply, so
    // DisconnectMidExchange cuts them too.
    auto script = scripts.find(command);
    if (script != scripts.end()) {
        Reply(echo + script->second, active, wire);
        return;
    }
    switch (active.fault) {
    case ControllerFault::RefuseAll:
        Reply(echo + "?\r\n", active, wire);
        return;
    case ControllerFault::Garbage:
        Reply(echo + Noise(300), active, wire);
        return;
    case ControllerFault::OverlongLine:
        Reply(echo + std::string(kOverlongLine, 'Z') + "\r\nok\r\n", active, wire);
        return;
    case ControllerFault::EndlessLine:
        Reply(echo + std::string(kEndlessLine, 'Z'), active, wire);
        return;
    case ControllerFault::EndlessShortLines:
        // Sends the echo, then batches of short lines until a Send reports failure.
        if (wire.Send(echo)) {
            const std::string lines = "a\r\na\r\na\r\na\r\n";
            while (wire.Send(lines)) {
            }
        }
        return;
    case ControllerFault::Trickle:
        // Answer still runs here, so a "D" opens its block and a store takes effect. Each byte
        // then waits afterBytes milliseconds before it is sent, and a failed Send drops the rest.
        for (char byte : echo + Answer(command, active, wire)) {
            wire.Wait(static_cast<unsigned>(active.afterBytes));
            if (!wire.Send(std::string(1, byte)))
                return;
        }
        return;
    default:
        break;
    }
    Reply(echo + Answer(command, active, wire), active, wire);
}

// The reply after the echo line; for "D" also starts taking the block.
std::string ControllerProtocol::Answer(const std::string& command, const InjectedFault& active, SimWire& wire)
{
    // An empty command gets kind '\0', matches no branch and ends in "?".
    const char kind = command.empty() ? '\0' : command[0];
    const std::string rest = command.empty() ? std::string() : command.substr(1);

    if (command == "*") {
        if (active.fault == ControllerFault::NoIdentificationLine)
            return "ok\r\n";
        const std::string id = active.fault == ControllerFault::WrongIdentification ? std::string("QMT471 1999.01.01")
                                                                                    : settings.identification;
        return id + "\r\nok\r\n";
    }
    if (command == "@") {
        memory.Erase();
        wire.Wait(settings.eraseDelayMs);
        return "erased\r\nok\r\n";
    }
    // A lone list letter lists its lines; longer commands of these kinds fall through to the store
    // at the end.
    if (command.size() == 1 && IsListKind(kind)) {
        std::string reply;
        for (const std::string& line : memory.Lines(kind))
            reply += line + "\r\n";
        return reply + "ok\r\n";
    }
    if (command == "X") {
        std::string reply;
        const std::vector<std::string> numbers = memory.RawNumbers();
        for (std::size_t i = 0; i < numbers.size(); ++i)
            reply += numbers[i] + ((i % 10 == 9 || i + 1 == numbers.size()) ? "\r\n" : " ");
        return reply + "ok\r\n";
    }
    if (kind == 'T' && command.size() > 2 && command[1] == ' ')
        return memory.HasItem(command.substr(2)) ? "ok\r\n" : "?\r\n";
    if (kind == 'D')
        return BlockRequest(rest, active);
    if (kind == 'U')
        return BlockReply(rest, active);
    // The number must be digits; after the learn delay, the learned raw code becomes the code of
    // that number.
    if (kind == 'C') {
        if (!AllDigits(rest))
            return "?\r\n";
        wire.Wait(settings.learnDelayMs);
        memory.SetRawCode(rest, learnedRaw);
        return "learned\r\nok\r\n";
    }
    std::string number;
    if ((kind == 'A' || kind == 'N') && IsLineLearn(rest, number)) {
        wire.Wait(settings.learnDelayMs);
        // The first word is the kind plus the number, so with the default fields "N12 L" hands
        // Replace "N12 20DF10EF R 1".
        memory.Replace(std::string(1, kind) + number + " " + (kind == 'A' ? learnedAlias : learnedNec));
        return "learned\r\nok\r\n";
    }
    // Any other command starting with a list kind, such as "N12 20DF10EF R 1", is stored as sent
    // without checks.
    if (IsListKind(kind)) {
        memory.Store(command);
        return "ok\r\n";
    }
    return "?\r\n";
}

std::string ControllerProtocol::BlockRequest(const std::string& number, const InjectedFault& active)
{
    if (active.fault == ControllerFault::HeaderWithoutCount)
        return "BLOCK\r\n";
    std::size_t count = blockSize;
    if (active.fault == ControllerFault::CountLargerThanBlock)
        count += 88;
    const std::string header = "BLOCK " + std::to_string(count) + "\r\n";
    // A zero count stores an empty code at once: no block is opened, and the header, "stored" and
    // the end line go out as one reply.
    if (count == 0) {
        memory.SetRawCode(number, {});
        return header + "stored\r\n" + BlockEnd(active);
    }
    block = BlockIn();
    block.active = true;
    block.number = number;
    block.expected = count;
    // The fault is kept with the block because later bytes are no longer matched against a
    // command.
    block.fault = active;
    return header;
}

std::string ControllerProtocol::BlockReply(const std::string& number, const InjectedFault& active) const
{
    if (active.fault == ControllerFault::HeaderWithoutCount)
        return "BLOCK\r\n";
    // The reply is always blockSize bytes: stored code is cut to fit or padded with 0xFF, so a
    // 3-byte code with blockSize 5 ends in two 0xFF.
    std::string bytes(blockSize, '\xFF');
    auto found = memory.RawCodes().find(number);
    if (found != memory.RawCodes().end()) {
        const std::size_t known = std::min(found->second.size(), blockSize);
        std::copy(found->second.begin(), found->second.begin() + known, bytes.begin());
    }
    return "BLOCK " + std::to_string(bytes.size()) + "\r\n" + bytes + "\r\nEND\r\nCRC 0000\r\n" + BlockEnd(active);
}

void ControllerProtocol::BlockByte(unsigned char byte, SimWire& wire)
{
    // seen counts every byte, swallowed ones too, while bytes holds only the kept ones. Once
    // DropBytes starts swallowing, bytes never reaches expected, and the block stays open until
    // Abandon.
    const std::size_t index = block.seen++;
    const InjectedFault active = block.fault;
    if (active.fault == ControllerFault::DropBytes && index >= active.afterBytes)
        return;
    char ack = '.';
    // With slashAckEvery 16, bytes 15, 31 and so on (counted from 0) get '/'; BadAck's 'x'
    // overrides either mark.
    if (settings.slashAckEvery != 0 && (index + 1) % settings.slashAckEvery == 0)
        ack = '/';
    if (active.fault == ControllerFault::BadAck && index == active.afterBytes)
        ack = 'x';
    block.bytes.push_back(byte);
    // If the acknowledgement cannot be sent, the byte stays in the block and completion is not
    // checked.
    if (!wire.Send(std::string(1, ack)))
        return;
    if (block.bytes.size() < block.expected)
        return;
    // On the last expected byte the code is stored and the block reset before "stored" goes out.
    memory.SetRawCode(block.number, block.bytes);
    block = BlockIn();
    wire.Send("stored\r\n" + BlockEnd(active));
}

void ControllerProtocol::Reply(const std::string& bytes, const InjectedFault& active, SimWire& wire)
{
    if (active.fault == ControllerFault::DisconnectMidExchange) {
        // Only the first afterBytes bytes go out (substr stops at the reply's end), then the wire
        // hangs up.
        wire.Send(bytes.substr(0, active.afterBytes));
        wire.Hangup();
        return;
    }
    wire.Send(bytes);
}
