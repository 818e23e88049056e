#include "cli/TerminalKind.h"

#include <unistd.h>

bool IsInteractiveTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) == 1;
}
