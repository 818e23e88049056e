#include "link/windows/OpenPorts.h"

#include <atomic>

namespace {

constexpr int kPlaces = 4;

// Free (0), being filled (1), held (2), taken by the control handler (3).
struct Place {
    std::atomic<int> state{0};
    HANDLE port = INVALID_HANDLE_VALUE;
    FoundPortSettings found;
};

Place places[kPlaces];

} // namespace

int RememberOpenPort(HANDLE port, const FoundPortSettings& found)
{
    for (int i = 0; i < kPlaces; ++i) {
        int expected = 0;
        if (!places[i].state.compare_exchange_strong(expected, 1))
            continue;
        places[i].port = port;
        places[i].found = found;
        places[i].state.store(2);
        return i;
    }
    return -1;
}

bool ForgetOpenPort(int place)
{
    if (place < 0 || place >= kPlaces)
        return true;
    int expected = 2;
    return places[place].state.compare_exchange_strong(expected, 0);
}

void RestorePort(HANDLE port, const FoundPortSettings& found)
{
    DCB state = found.state;
    COMMTIMEOUTS timeouts = found.timeouts;
    SetCommState(port, &state);
    SetCommTimeouts(port, &timeouts);
}

bool RestoreOpenPortsNow()
{
    bool restored = false;
    for (Place& place : places) {
        int expected = 2;
        if (!place.state.compare_exchange_strong(expected, 3))
            continue;
        RestorePort(place.port, place.found);
        restored = true;
    }
    return restored;
}
