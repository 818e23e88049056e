#pragma once
// The serial ports this process holds, so that a handler of a terminating
// signal can release them as their owners would: line settings put back,
// exclusive flag cleared, closed. Otherwise an interrupted program would
// leave the port locked for other users for as long as anyone keeps it open.
#include "link/posix/TermiosIoctl.h"

// Remembers an open port until Forget; -1 when every place is taken.
int RememberOpenPort(int fd, const SavedTerminal& original);
void ForgetOpenPort(int handle);

// Releases every remembered port; true when there was one. Async-signal-safe.
bool ReleaseOpenPortsNow();

// What the owner of a port does when it closes it (also async-signal-safe).
void ReleasePort(int fd, const SavedTerminal& original);
