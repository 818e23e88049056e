#include "cli/FileCommands.h"

#include "cli/CommandLine.h"
#include "cli/DocumentSteps.h"
#include "cli/Terminal.h"
#include "records/ProgramDocument.h"

namespace {

int Status(const Terminal& terminal)
{
    return terminal.AnyMessage() ? 1 : 0;
}

} // namespace

int RunCheck(const Invocation& invocation)
{
    Terminal terminal;
    CheckProgram(invocation.operands[0], terminal);
    return Status(terminal);
}

int RunNormalize(const Invocation& invocation)
{
    Terminal terminal;
    ProgramDocument document;
    if (OpenProgram(document, invocation.operands[0], terminal) && NothingLost(invocation.operands[1], terminal) &&
        ValidateProgram(document, terminal))
        SaveProgram(document, invocation.operands[1], terminal);
    return Status(terminal);
}

// A second file that cannot be read stops the command, and so does a line
// of either file that was not read: the output would lack it.
int RunMerge(const Invocation& invocation)
{
    Terminal terminal;
    ProgramDocument document;
    if (OpenProgram(document, invocation.operands[0], terminal) &&
        MergeProgram(document, invocation.operands[1], terminal) && NothingLost(invocation.operands[2], terminal) &&
        ValidateProgram(document, terminal))
        SaveProgram(document, invocation.operands[2], terminal);
    return Status(terminal);
}
