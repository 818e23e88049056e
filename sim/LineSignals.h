#pragma once
// What wakes the simulator's thread besides bytes from the link: a nudge
// from another thread (WakePipe), and the link closing the port
// (PortCloseWatch). Both are descriptors for poll(), closed by destruction.
#include <string>

class WakePipe {
public:
    // Throws SimulatorException when no pipe can be had.
    WakePipe();
    ~WakePipe();
    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;

    // Wakes whoever polls ReadEnd(); a full pipe wakes it as well.
    void Wake();
    // Empties the pipe, so that the next poll waits again.
    void Drain();
    int ReadEnd() const { return ends[0]; }

private:
    int ends[2] = {-1, -1};
};

// Tells when the link closes the device, so that an exchange it gave up
// half-way is not continued into the next link's commands. Without inotify
// it tells nothing (Fd() is -1, poll() ignores it).
class PortCloseWatch {
public:
    explicit PortCloseWatch(const std::string& devicePath);
    ~PortCloseWatch();
    PortCloseWatch(const PortCloseWatch&) = delete;
    PortCloseWatch& operator=(const PortCloseWatch&) = delete;

    int Fd() const { return fd; }
    // A close is waiting to be read (without reading it).
    bool Signalled() const;
    // Reads every waiting event; true when one of them was a close.
    bool LinkLetGo();

private:
    int fd = -1;
};
