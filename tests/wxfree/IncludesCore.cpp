// Compiled with the same flags, this must succeed: the failure of the wx
// probe comes from the missing wx headers, not from the flags themselves.
#include "program/ProgramLines.h"

ProgramLines Probe()
{
    return {};
}
