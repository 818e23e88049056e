/*
 * Forms the public face of the simulator: every call is passed to the SimShell it owns. Calls that
 * read or change the protocol, its memory or the recorded bytes go through shell->Locked. Locked
 * hands the shell's SimState to a lambda and returns what the lambda returns, so each call sees
 * one consistent state while the shell's thread plays the line.
 */
#include "sim/SimController.h"

#include "sim/SimShell.h"

// Default options: unpaced, no erase or learn delay, and the port announced.
SimController::SimController() : SimController(Options()) {}

SimController::SimController(Options options) : shell(std::make_unique<SimShell>(options)) {}

SimController::~SimController() = default;

std::string SimController::AnnounceProblem() const
{
    return shell->AnnounceProblem();
}

const std::string& SimController::DevicePath() const
{
    return shell->DevicePath();
}

std::vector<std::string> SimController::Stored(char kind) const
{
    // A lambda without a declared return type returns by value, so the lines are copied while the
    // state is held.
    return shell->Locked([&](const SimState& state) { return state.protocol.Memory().Lines(kind); });
}

void SimController::Store(const std::string& line)
{
    shell->Locked([&](SimState& state) { state.protocol.Memory().Store(line); });
}

std::map<std::string, std::vector<unsigned char>> SimController::RawCodes() const
{
    return shell->Locked([](const SimState& state) { return state.protocol.Memory().RawCodes(); });
}

void SimController::SetRawCode(const std::string& number, std::vector<unsigned char> code)
{
    // code is moved on into memory rather than copied a second time.
    shell->Locked([&](SimState& state) { state.protocol.Memory().SetRawCode(number, std::move(code)); });
}

void SimController::SetLearnedAliasCode(const std::string& code)
{
    shell->Locked([&](SimState& state) { state.protocol.SetLearnedAliasCode(code); });
}

void SimController::SetLearnedNecFields(const std::string& fields)
{
    shell->Locked([&](SimState& state) { state.protocol.SetLearnedNecFields(fields); });
}

void SimController::SetLearnedRawCode(std::vector<unsigned char> code)
{
    shell->Locked([&](SimState& state) { state.protocol.SetLearnedRawCode(std::move(code)); });
}

void SimController::SetBlockSize(std::size_t count)
{
    shell->Locked([&](SimState& state) { state.protocol.SetBlockSize(count); });
}

std::size_t SimController::BlockSize() const
{
    return shell->Locked([](const SimState& state) { return state.protocol.BlockSize(); });
}

void SimController::InjectFault(Fault fault, const std::string& commandPrefix, std::size_t afterBytes)
{
    // Builds an InjectedFault from the three arguments, replacing any fault set before.
    shell->Locked([&](SimState& state) { state.protocol.InjectFault({fault, commandPrefix, afterBytes}); });
}

void SimController::ClearFault()
{
    // A default InjectedFault has fault None, which For never returns as active.
    shell->Locked([](SimState& state) { state.protocol.InjectFault(InjectedFault()); });
}

void SimController::ScriptReply(const std::string& command, const std::string& replyBytes)
{
    shell->Locked([&](SimState& state) { state.protocol.ScriptReply(command, replyBytes); });
}

void SimController::ClearScripts()
{
    shell->Locked([](SimState& state) { state.protocol.ClearScripts(); });
}

void SimController::SendUnsolicited(const std::string& bytes)
{
    shell->SendUnsolicited(bytes);
}

std::vector<unsigned char> SimController::BytesIn() const
{
    return shell->Locked([](const SimState& state) { return state.bytesIn; });
}

std::vector<unsigned char> SimController::BytesOut() const
{
    return shell->Locked([](const SimState& state) { return state.bytesOut; });
}

std::vector<std::string> SimController::CommandsReceived() const
{
    // The protocol hands out a reference, and the lambda returns a copy, so callers never hold
    // onto the protocol's own list.
    return shell->Locked([](const SimState& state) { return state.protocol.CommandsReceived(); });
}

void SimController::ClearRecording()
{
    // All three recordings are cleared in one locked call, so they start over together.
    shell->Locked([](SimState& state) {
        state.bytesIn.clear();
        state.bytesOut.clear();
        state.protocol.ClearCommands();
    });
}

void SimController::Disconnect()
{
    shell->Disconnect();
}

bool SimController::Connected() const
{
    return shell->Connected();
}
