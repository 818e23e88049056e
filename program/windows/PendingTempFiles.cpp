#include "program/PendingTempFiles.h"

#include <windows.h>

#include <atomic>
#include <cwchar>

#include "program/windows/WidePath.h"

namespace {

constexpr int kPlaces = 8;
// Long enough for any path of the long-path form.
constexpr std::size_t kMostWideChars = 4096;

// A place is free (0), being filled (1) or holds a path (2); the control
// handler only reads places that hold a path.
struct Place {
    std::atomic<int> state{0};
    wchar_t path[kMostWideChars];
};

Place places[kPlaces];

} // namespace

int RememberPendingTempFile(const std::string& path)
{
    std::wstring wide;
    if (!WidePath(path, wide) || wide.size() >= kMostWideChars)
        return -1;
    for (int i = 0; i < kPlaces; ++i) {
        int expected = 0;
        if (!places[i].state.compare_exchange_strong(expected, 1))
            continue;
        std::wmemcpy(places[i].path, wide.c_str(), wide.size() + 1);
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

// The temporary files are open with FILE_SHARE_DELETE, so an open one is
// removed too: it disappears when the ending process closes it.
void RemovePendingTempFilesNow()
{
    for (Place& place : places)
        if (place.state.load() == 2)
            DeleteFileW(place.path);
}
