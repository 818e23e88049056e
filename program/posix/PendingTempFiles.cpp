#include "program/PendingTempFiles.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kPlaces = 8;

// A place is free (0), being filled (1) or holds a path (2); the signal
// handler only reads places that hold a path.
struct Place {
    std::atomic<int> state{0};
    char path[PATH_MAX];
};

Place places[kPlaces];

} // namespace

int RememberPendingTempFile(const std::string& path)
{
    if (path.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < kPlaces; ++i) {
        int expected = 0;
        if (!places[i].state.compare_exchange_strong(expected, 1))
            continue;
        std::memcpy(places[i].path, path.c_str(), path.size() + 1);
        places[i].state.store(2);
        return i;
    }
    return -1;
}

void ForgetPendingTempFile(int handle)
{
    if (handle >= 0 && handle < kPlaces)
        places[handle].state.store(0);
}

void RemovePendingTempFilesNow()
{
    for (Place& place : places)
        if (place.state.load() == 2)
            ::unlink(place.path);
}
