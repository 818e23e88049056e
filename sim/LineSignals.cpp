/*
 * Provides two descriptors for the simulator thread's poll loop: a nonblocking pipe that another
 * thread writes to, and an inotify watch that reports when the device is closed.
 */
#include "sim/LineSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "sim/SimulatorException.h"

WakePipe::WakePipe()
{
    // Both ends are nonblocking, so Wake never stalls on a full pipe and Drain's loop stops once
    // the pipe is empty.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw SimulatorException(
            "no hay tuber\xED"
            "a para el controlador simulado");
}

WakePipe::~WakePipe()
{
    close(ends[0]);
    close(ends[1]);
}

void WakePipe::Wake()
{
    if (write(ends[1], "x", 1) < 0) {
        // The pipe is full, so the thread wakes anyway.
    }
}

void WakePipe::Drain()
{
    char buffer[64];
    while (read(ends[0], buffer, sizeof buffer) > 0) {
    }
}

PortCloseWatch::PortCloseWatch(const std::string& devicePath)
{
    fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    // When inotify or the watch cannot be set up, fd stays -1 and the watch reports nothing rather
    // than throwing.
    if (fd >= 0 && inotify_add_watch(fd, devicePath.c_str(), IN_CLOSE) < 0) {
        close(fd);
        fd = -1;
    }
}

PortCloseWatch::~PortCloseWatch()
{
    if (fd >= 0)
        close(fd);
}

bool PortCloseWatch::Signalled() const
{
    pollfd closed{fd, POLLIN, 0};
    // A zero timeout only checks; the event stays queued for LinkLetGo.
    return fd >= 0 && poll(&closed, 1, 0) > 0 && (closed.revents & POLLIN);
}

bool PortCloseWatch::LinkLetGo()
{
    bool closed = false;
    alignas(inotify_event) char buffer[4096];
    // Reads until read returns nothing or fails, stepping over each event's header plus its len
    // name bytes.
    for (;;) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0)
            return closed;
        for (char* at = buffer; at < buffer + count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_CLOSE)
                closed = true;
            at += sizeof(inotify_event) + event->len;
        }
    }
}
