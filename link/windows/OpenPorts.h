#pragma once
// The serial ports this process holds, so that the console's control handler
// can put back the settings each port had when it was opened before the
// program ends. The handler runs on a thread of its own while the program
// goes on, so a port is either its owner's or the handler's, never both.
#include <windows.h>

struct FoundPortSettings {
    DCB state{};
    COMMTIMEOUTS timeouts{};
};

// Remembers an open port until Forget; -1 when every place is taken.
int RememberOpenPort(HANDLE port, const FoundPortSettings& found);
// False when the control handler has taken the port: the program is ending,
// and the owner must then leave the handle alone.
bool ForgetOpenPort(int place);

// Puts back the settings of every remembered port and keeps the handles for
// the ending process to close; true when there was one.
bool RestoreOpenPortsNow();

// What the owner of a port does before it closes it.
void RestorePort(HANDLE port, const FoundPortSettings& found);
