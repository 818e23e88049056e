#pragma once
// The simulated controller's shell: the pseudo-terminal, the thread that
// serves it, the pacing at the line rate, the announcement to port discovery
// and the recording of the wire. The answers themselves come from the
// ControllerProtocol, which the thread calls one byte at a time under the
// shell's lock; the lock is let go while the answer is on its way (SimWire),
// so that callers on other threads are never held up by a slow line.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/PortAnnouncement.h"
#include "sim/ControllerProtocol.h"
#include "sim/LineSignals.h"
#include "sim/SimController.h"
#include "sim/SimPty.h"
#include "sim/SimWire.h"

// What the serving thread and the callers of SimController share.
struct SimState {
    explicit SimState(ControllerProtocol::Settings settings) : protocol(std::move(settings)) {}

    ControllerProtocol protocol;
    std::vector<unsigned char> bytesIn;
    std::vector<unsigned char> bytesOut;
};

class SimShell : private SimWire {
public:
    explicit SimShell(const SimController::Options& options);
    ~SimShell() override;
    SimShell(const SimShell&) = delete;
    SimShell& operator=(const SimShell&) = delete;

    const std::string& DevicePath() const { return devicePath; }
    std::string AnnounceProblem() const;

    // Runs f on the shared state under the lock and returns what it returns.
    template <class F>
    auto Locked(F&& f)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return f(state);
    }
    template <class F>
    auto Locked(F&& f) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return f(static_cast<const SimState&>(state));
    }

    // Sends bytes now, unasked.
    void SendUnsolicited(const std::string& bytes);
    // Closes the line; returns once it is closed.
    void Disconnect();
    bool Connected() const;

private:
    using Clock = std::chrono::steady_clock;
    // A byte from the link and the moment its last bit arrives on the line.
    struct Incoming {
        unsigned char byte;
        Clock::time_point arrival;
    };

    void Run();
    void ServeRequests();
    void ReadInput();
    void TakeDueInput();
    void Serve(unsigned char byte);
    void AbandonIfLetGo();
    bool SendOnLine(const std::string& bytes);
    void Pause(std::chrono::milliseconds duration);
    bool PauseUntil(Clock::time_point until);
    void CloseLine();

    // SimWire, called by the protocol from Serve() with the lock held.
    bool Send(const std::string& bytes) override;
    void Wait(unsigned milliseconds) override;
    void Hangup() override;

    const SimController::Options options;
    SimPty pty;
    const std::string devicePath;
    std::unique_ptr<PortAnnouncement> announcement;
    WakePipe wake;
    PortCloseWatch watch;
    std::thread thread;
    std::atomic<bool> stopping{false};

    mutable std::mutex mutex;
    std::condition_variable changed;
    SimState state;
    std::string outbox;
    bool disconnectRequested = false;
    bool connected = true;

    // Used by the thread only.
    std::unique_lock<std::mutex>* serving = nullptr; // the lock Serve() holds
    bool letGo = false;                              // the link let go while sending
    // Paced: when each direction of the line is free for its next byte, and
    // the bytes from the link that are still on their way.
    Clock::time_point outputFree = Clock::now();
    Clock::time_point inputFree = Clock::now();
    std::deque<Incoming> incoming;
    // Paced: the moment the controller answers from: when the byte being
    // handled arrived (however late this thread woke up to it), or the end
    // of a pause the controller took.
    std::optional<Clock::time_point> reactionTime;
};
