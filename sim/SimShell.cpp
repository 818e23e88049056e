#include "sim/SimShell.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "link/CommPortList.h"
#include "link/Protocol.h"

namespace {

// A reader that takes nothing for this long has gone; the rest is dropped.
constexpr auto kStallLimit = std::chrono::seconds(10);

ControllerProtocol::Settings ProtocolSettings(const SimController::Options& options)
{
    ControllerProtocol::Settings settings;
    settings.identification = options.identification;
    settings.eraseDelayMs = options.eraseDelayMs;
    settings.learnDelayMs = options.learnDelayMs;
    settings.slashAckEvery = options.slashAckEvery;
    return settings;
}

// Lets go of a held lock for as long as it lives.
class Unlocked {
public:
    explicit Unlocked(std::unique_lock<std::mutex>& lock) : lock(lock) { lock.unlock(); }
    ~Unlocked() { lock.lock(); }
    Unlocked(const Unlocked&) = delete;
    Unlocked& operator=(const Unlocked&) = delete;

private:
    std::unique_lock<std::mutex>& lock;
};

} // namespace

SimShell::SimShell(const SimController::Options& options)
    : options(options), devicePath(pty.SlavePath()), watch(devicePath), state(ProtocolSettings(options))
{
    if (options.announce) {
        std::string folder = options.announceDir.empty() ? CommPortList::AnnounceDirectory() : options.announceDir;
        announcement = std::make_unique<PortAnnouncement>(folder, devicePath, options.announceName);
    }
    thread = std::thread([this] { Run(); });
}

SimShell::~SimShell()
{
    stopping = true;
    wake.Wake();
    thread.join();
    CloseLine();
}

std::string SimShell::AnnounceProblem() const
{
    return announcement ? announcement->Problem() : std::string();
}

void SimShell::Run()
{
    while (!stopping) {
        ServeRequests();
        if (watch.Signalled() && watch.LinkLetGo()) {
            letGo = true;
            AbandonIfLetGo();
        }
        if (!incoming.empty()) {
            TakeDueInput();
            continue;
        }
        pollfd fds[3] = {{wake.ReadEnd(), POLLIN, 0}, {watch.Fd(), POLLIN, 0}, {pty.Master(), POLLIN, 0}};
        const nfds_t count = pty.IsOpen() ? 3 : 2;
        if (poll(fds, count, -1) < 0)
            continue;
        if (fds[0].revents)
            wake.Drain();
        if (stopping)
            break;
        if ((fds[1].revents & POLLIN) && watch.LinkLetGo()) {
            letGo = true;
            AbandonIfLetGo();
        }
        if (count == 3 && (fds[2].revents & POLLIN))
            ReadInput();
        else if (count == 3 && fds[2].revents)
            Pause(std::chrono::milliseconds(10)); // no reader at all; do not spin
    }
}

void SimShell::ServeRequests()
{
    std::string unasked;
    bool disconnect;
    {
        std::lock_guard<std::mutex> lock(mutex);
        unasked.swap(outbox);
        disconnect = disconnectRequested;
    }
    if (disconnect) {
        CloseLine();
        return;
    }
    if (!unasked.empty()) {
        SendOnLine(unasked);
        AbandonIfLetGo();
    }
}

void SimShell::ReadInput()
{
    unsigned char buffer[512];
    ssize_t count = read(pty.Master(), buffer, sizeof buffer);
    if (count <= 0) {
        if (count == 0 || (errno != EAGAIN && errno != EINTR))
            Pause(std::chrono::milliseconds(10));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        state.bytesIn.insert(state.bytesIn.end(), buffer, buffer + count);
    }
    if (options.paced) {
        // Each byte takes one byte time on the line, after the one before it.
        const Clock::time_point now = Clock::now();
        for (ssize_t i = 0; i < count; ++i) {
            inputFree = std::max(inputFree, now) + kByteTime;
            incoming.push_back({buffer[i], inputFree});
        }
        return;
    }
    for (ssize_t i = 0; i < count && pty.IsOpen() && !stopping; ++i)
        Serve(buffer[i]);
}

// Paced: handles the next byte from the link once it has crossed the line.
void SimShell::TakeDueInput()
{
    const Incoming next = incoming.front();
    if (!PauseUntil(next.arrival))
        return; // stopping, or the link let go: the caller looks first
    incoming.pop_front();
    reactionTime = next.arrival;
    if (pty.IsOpen())
        Serve(next.byte);
    reactionTime.reset();
}

void SimShell::Serve(unsigned char byte)
{
    {
        std::unique_lock<std::mutex> lock(mutex);
        serving = &lock;
        state.protocol.Take(byte, *this);
        serving = nullptr;
    }
    AbandonIfLetGo();
}

// When the link has let go of the port, what it left half-way is dropped:
// the command or block in progress and the bytes still on their way.
void SimShell::AbandonIfLetGo()
{
    if (!letGo)
        return;
    letGo = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        state.protocol.Abandon();
    }
    incoming.clear();
}

bool SimShell::Send(const std::string& bytes)
{
    Unlocked unlocked(*serving);
    return SendOnLine(bytes);
}

void SimShell::Wait(unsigned milliseconds)
{
    Unlocked unlocked(*serving);
    Pause(std::chrono::milliseconds(milliseconds));
    if (reactionTime)
        reactionTime = Clock::now();
}

void SimShell::Hangup()
{
    Unlocked unlocked(*serving);
    CloseLine();
}

bool SimShell::SendOnLine(const std::string& bytes)
{
    std::size_t sent = 0;
    Clock::time_point progress = Clock::now();
    // Paced: the line is free from now (or from when the controller began
    // to answer), or from the end of the byte before.
    outputFree = std::max(outputFree, reactionTime ? *reactionTime : progress);
    while (sent < bytes.size()) {
        if (stopping || !pty.IsOpen())
            return false;
        bool disconnect;
        {
            std::lock_guard<std::mutex> lock(mutex);
            disconnect = disconnectRequested;
        }
        if (disconnect) {
            CloseLine();
            return false;
        }
        if (watch.Signalled() && watch.LinkLetGo()) {
            letGo = true;
            return false;
        }
        std::size_t chunk = bytes.size() - sent;
        if (options.paced) {
            // The byte reaches the link when its last bit has crossed the
            // line: one byte time after the line became free for it. Within
            // a reply the bytes follow each other by the clock of the line,
            // not by when this thread happened to wake.
            const Clock::time_point delivery = outputFree + kByteTime;
            if (!PauseUntil(delivery))
                continue; // stopping, or the link let go: looked at above
            outputFree = delivery;
            chunk = 1;
        }
        ssize_t count;
        int error;
        {
            // Written and recorded in one step, so that the recording is
            // never behind what the link has already read.
            std::lock_guard<std::mutex> lock(mutex);
            count = write(pty.Master(), bytes.data() + sent, chunk);
            error = errno;
            if (count > 0)
                state.bytesOut.insert(state.bytesOut.end(), bytes.begin() + sent, bytes.begin() + sent + count);
        }
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            progress = Clock::now();
            continue;
        }
        if (count < 0 && error == EINTR)
            continue;
        if (count < 0 && error != EAGAIN)
            return false;
        // The terminal is full: wait for room, or for the link letting go.
        pollfd fds[3] = {{pty.Master(), POLLOUT, 0}, {watch.Fd(), POLLIN, 0}, {wake.ReadEnd(), POLLIN, 0}};
        poll(fds, 3, 100);
        if ((fds[1].revents & POLLIN) && watch.LinkLetGo()) {
            letGo = true;
            return false;
        }
        if (fds[2].revents)
            wake.Drain();
        if (Clock::now() - progress > kStallLimit)
            return false;
    }
    return true;
}

void SimShell::Pause(std::chrono::milliseconds duration)
{
    const Clock::time_point until = Clock::now() + duration;
    while (!stopping) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return;
        pollfd stop{wake.ReadEnd(), POLLIN, 0};
        if (poll(&stop, 1, static_cast<int>(left)) > 0)
            wake.Drain();
    }
}

// Paced waiting, to the microsecond. Bytes the link sends meanwhile are taken
// off the terminal at once, so that their time on the line is counted from
// when they were sent. True when the moment came; false when stopping or
// when the link has let go of the port (left for the caller to see).
bool SimShell::PauseUntil(Clock::time_point until)
{
    for (;;) {
        if (stopping)
            return false;
        const auto left = until - Clock::now();
        if (left <= Clock::duration::zero())
            return true;
        const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec timeout{static_cast<time_t>(nanoseconds / 1000000000),
                               static_cast<long>(nanoseconds % 1000000000)};
        pollfd fds[3] = {{wake.ReadEnd(), POLLIN, 0}, {watch.Fd(), POLLIN, 0}, {pty.Master(), POLLIN, 0}};
        const nfds_t count = pty.IsOpen() ? 3 : 2;
        if (ppoll(fds, count, &timeout, nullptr) <= 0)
            continue;
        if (fds[0].revents)
            wake.Drain();
        if (fds[1].revents & POLLIN)
            return false;
        if (count == 3 && (fds[2].revents & POLLIN))
            ReadInput();
        else if (count == 3 && fds[2].revents)
            Pause(std::chrono::milliseconds(1)); // no reader at all; do not spin
    }
}

void SimShell::CloseLine()
{
    // Gone from the port list first, then unplugged; whoever sees the
    // hang-up also sees Connected() false.
    if (announcement)
        announcement->Withdraw();
    {
        std::lock_guard<std::mutex> lock(mutex);
        pty.Close();
        connected = false;
        disconnectRequested = false;
    }
    changed.notify_all();
}

void SimShell::SendUnsolicited(const std::string& bytes)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        outbox += bytes;
    }
    wake.Wake();
}

void SimShell::Disconnect()
{
    if (std::this_thread::get_id() == thread.get_id()) {
        CloseLine();
        return;
    }
    std::unique_lock<std::mutex> lock(mutex);
    if (!connected)
        return;
    disconnectRequested = true;
    wake.Wake();
    changed.wait(lock, [this] { return !connected; });
}

bool SimShell::Connected() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return connected;
}
