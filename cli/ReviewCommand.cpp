#include "cli/ReviewCommand.h"

#include <cstdio>

#include "cli/CommandLine.h"
#include "cli/DocumentSteps.h"
#include "cli/Terminal.h"
#include "review/ProgramReview.h"
#include "records/ProgramDocument.h"

// Lines the file holds that cannot be read are reported on stderr as Open
// reports them and count as errors: the controller would never get them.
int RunReview(const Invocation& invocation)
{
    Terminal terminal;
    ProgramDocument document;
    if (!OpenProgram(document, invocation.operands[0], terminal))
        return 1;
    const ProgramView program = ViewOf(document);
    const Findings findings = ReviewProgram(program);
    Terminal out(stdout);
    for (const Finding& finding : findings)
        out.Message(FindingLine(program, finding));
    FlushOutput(stdout);
    return terminal.AnyMessage() || HasErrorOrWarning(findings) ? 1 : 0;
}
