#include "cli/ControllerSession.h"

#include "cli/CommandLine.h"
#include "link/ControllerProxy.h"
#include "link/LinkSettings.h"
#include "link/TerminationCleanup.h"

namespace {

// Printed when the tool is interrupted while it holds the controller's port.
const char* const kInterruptedWrite =
    "zentrola-cli: interrumpido; el controlador puede tener ahora un programa incompleto\n";
const char* const kInterruptedRead = "zentrola-cli: interrumpido\n";

} // namespace

ControllerSession::ControllerSession(const Invocation& invocation, Terminal& terminal)
    : savedPort(PortOverride()), feedback(terminal)
{
    PortOverride() = invocation.port;
    SetInterruptedPortNotice(invocation.command == "read" ? kInterruptedRead : kInterruptedWrite);
    TheControllerProxy().SetFeedback(&feedback);
    if (invocation.trace) {
        printer = std::make_unique<WireTracePrinter>(terminal);
        trace = std::make_unique<WireTraceInstalled>(*printer, terminal);
    }
}

ControllerSession::~ControllerSession()
{
    EndExchange();
    trace.reset();
    TheControllerProxy().SetProgramSource(nullptr);
    TheControllerProxy().SetFeedback(nullptr);
    PortOverride() = savedPort;
    SetInterruptedPortNotice(nullptr);
}

void ControllerSession::SetProgramSource(ProgramSource* source)
{
    TheControllerProxy().SetProgramSource(source);
}

void ControllerSession::EndExchange()
{
    if (printer)
        printer->EndExchange();
}
