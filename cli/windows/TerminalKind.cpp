#include "cli/TerminalKind.h"

#include <io.h>

bool IsInteractiveTerminal(std::FILE* stream)
{
    return _isatty(_fileno(stream)) != 0;
}
