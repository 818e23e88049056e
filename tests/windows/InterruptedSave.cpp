// Started by the Wine tests: a save in progress (its temporary copy written,
// not yet put in place) that waits to be interrupted, as a save the user
// stops with Ctrl+C would. Prints "ready" once the copy is on disk.
//   interrupted_save.exe TARGET
#include <windows.h>

#include <cstdio>

#include "link/TerminationCleanup.h"
#include "program/AtomicFile.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    InstallTerminationCleanup();
    AtomicFile file(argv[1]);
    if (!file.IsOpen() || !file.Write("V1 9600\r\r"))
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    Sleep(60000);
    return 3;
}
