#include "link/posix/OpenPorts.h"

#include <atomic>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int kPlaces = 4;

// Free (0), being filled (1), held (2), being released (3).
struct Place {
    std::atomic<int> state{0};
    int fd = -1;
    SavedTerminal original;
};

Place places[kPlaces];

} // namespace

int RememberOpenPort(int fd, const SavedTerminal& original)
{
    for (int i = 0; i < kPlaces; ++i) {
        int expected = 0;
        if (!places[i].state.compare_exchange_strong(expected, 1))
            continue;
        places[i].fd = fd;
        places[i].original = original;
        places[i].state.store(2);
        return i;
    }
    return -1;
}

void ForgetOpenPort(int handle)
{
    if (handle >= 0 && handle < kPlaces)
        places[handle].state.store(0);
}

void ReleasePort(int fd, const SavedTerminal& original)
{
    RestoreTerminal(fd, original);
    ioctl(fd, TIOCNXCL);
    close(fd);
}

bool ReleaseOpenPortsNow()
{
    bool released = false;
    for (Place& place : places) {
        int expected = 2;
        if (!place.state.compare_exchange_strong(expected, 3))
            continue;
        ReleasePort(place.fd, place.original);
        released = true;
    }
    return released;
}
