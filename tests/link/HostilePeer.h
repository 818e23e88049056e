#pragma once
// A device on the far end of a pseudo-terminal that plays the controller
// until told otherwise, then misbehaves the way a broken or hostile device
// does: it answers "*" like the controller, and every other command with
// what the behaviour sends, for as long as the behaviour keeps sending.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <unistd.h>

#include "sim/SimPty.h"

class HostilePeer {
public:
    enum class Behaviour {
        Babble,     // bytes without end and without gaps, from the start
        ShortLines, // after the command's echo: "a\r\n" without end
        Trickle,    // the reply "ok" (echo first), one byte per gapMs
    };

    HostilePeer(Behaviour behaviour, unsigned gapMs = 0) : behaviour(behaviour), gapMs(gapMs), thread([this] { Run(); })
    {
    }
    ~HostilePeer()
    {
        stop = true;
        thread.join();
    }

    const std::string& DevicePath() const { return pty.SlavePath(); }
    // Bytes sent so far.
    unsigned long long Sent() const { return sent; }

private:
    // Sends while the line takes it; false once told to stop.
    bool Send(const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            if (stop)
                return false;
            const ssize_t written = write(pty.Master(), bytes.data() + done, bytes.size() - done);
            if (written > 0) {
                done += static_cast<std::size_t>(written);
                sent += static_cast<unsigned long long>(written);
                continue;
            }
            pollfd room{pty.Master(), POLLOUT, 0};
            poll(&room, 1, 10);
            Discard();
        }
        return true;
    }

    // Takes what the link sent; returns the command lines completed.
    std::string Discard()
    {
        char buffer[256];
        const ssize_t got = read(pty.Master(), buffer, sizeof buffer);
        if (got <= 0)
            return {};
        pending.append(buffer, static_cast<std::size_t>(got));
        std::string completed;
        for (std::size_t end; (end = pending.find('\r')) != std::string::npos;) {
            completed = pending.substr(0, end);
            pending.erase(0, end + 1);
            commands.push_back(completed);
        }
        return completed;
    }

    void Run()
    {
        if (behaviour == Behaviour::Babble) {
            const std::string noise(4096, 'x');
            while (Send(noise)) {
            }
            return;
        }
        while (!stop) {
            pollfd ready{pty.Master(), POLLIN, 0};
            poll(&ready, 1, 10);
            const std::size_t before = commands.size();
            Discard();
            for (std::size_t i = before; i < commands.size() && !stop; ++i)
                Answer(commands[i]);
        }
    }

    void Answer(const std::string& command)
    {
        if (command == "*") {
            Send("*\r\nQMT471 2012.02.07\r\nok\r\n");
            return;
        }
        if (behaviour == Behaviour::ShortLines) {
            Send(command + "\r\n");
            while (Send("a\r\na\r\na\r\na\r\n")) {
            }
            return;
        }
        for (char byte : command + "\r\nok\r\n") {
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
            if (!Send(std::string(1, byte)))
                return;
        }
    }

    SimPty pty;
    const Behaviour behaviour;
    const unsigned gapMs;
    std::atomic<bool> stop{false};
    std::atomic<unsigned long long> sent{0};
    std::string pending;
    std::vector<std::string> commands;
    std::thread thread;
};
