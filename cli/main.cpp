// zentrola-cli: the editor's file and controller commands without a window,
// for scripts, version control and programming several controllers.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ProcessArguments.h"
#include "cli/Terminal.h"
#include "link/ControllerProxy.h"
#include "link/TerminationCleanup.h"
#include "program/Cp1252.h"
#include "records/SendCheck.h"
#include "program/ShownText.h"
#include "program/Version.h"

namespace {

const int kUsageStatus = 2;

int UsageFailure(const UsageError& error)
{
    std::fputs(Cp1252ToUtf8("zentrola-cli: " + WithControlsShown(error.what()) + "\n" + UsageText()).c_str(), stderr);
    return kUsageStatus;
}

int Run(const Invocation& invocation)
{
    if (const CommandShape* shape = FindCommand(invocation.command))
        return shape->run(invocation);
    throw UsageError("orden desconocida: " + invocation.command);
}

} // namespace

int main(int argc, char** argv)
{
    InstallTerminationCleanup();
    // Nothing goes to the controller that the program's check refuses.
    TheControllerProxy().SetWriteCheck(UnsendableLines);
    try {
        const Invocation invocation = ParseCommandLine(ProcessArguments(argc, argv));
        if (invocation.version) {
            std::fputs(Cp1252ToUtf8(VersionLine("zentrola-cli") + "\n").c_str(), stdout);
            return 0;
        }
        if (invocation.help) {
            std::fputs(Cp1252ToUtf8(UsageText()).c_str(), stdout);
            return 0;
        }
        return Run(invocation);
    } catch (const UsageError& error) {
        return UsageFailure(error);
    } catch (const std::exception& failure) {
        // Nothing the commands expect; still a failure the user must see.
        Terminal().Message(failure.what());
        return 1;
    }
}
