#include "link/TerminationCleanup.h"

// Windows closes every handle of a process that ends, however it ends, and a
// COM port opened with share mode 0 is free again as soon as its handle is
// closed; nothing stays locked for other users. The notice is not printed.
void InstallTerminationCleanup() {}

void SetInterruptedPortNotice(const char*) {}
