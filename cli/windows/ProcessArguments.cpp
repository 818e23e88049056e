#include "cli/ProcessArguments.h"

#include <windows.h>
#include <shellapi.h>

#include "program/windows/WidePath.h"

std::vector<std::string> ProcessArguments(int, char**)
{
    // The narrow arguments are in the ANSI code page and lose every
    // character outside it; the wide command line keeps them all.
    SetConsoleOutputCP(CP_UTF8);
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}
