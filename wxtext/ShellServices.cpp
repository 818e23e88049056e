/*
 * Keeps the shell's three hooks as plain function pointers in file-local variables; each public
 * call uses its hook when one is set and a fallback otherwise.
 */
#include "wxtext/ShellServices.h"

#include <cstdio>

#include "program/Cp1252.h"

namespace {

MessageDisplay installedDisplay = nullptr;
DialogParentSource installedParent = nullptr;
WorkRunner installedRunner = nullptr;

} // namespace

void SetMessageDisplay(MessageDisplay display)
{
    installedDisplay = display;
}

void SetDialogParentSource(DialogParentSource source)
{
    installedParent = source;
}

void SetWorkRunner(WorkRunner runner)
{
    installedRunner = runner;
}

void RunWork(const std::function<void()>& work)
{
    if (installedRunner)
        installedRunner(work);
    else
        work();
}

void DisplayMessage(const std::string& text)
{
    if (installedDisplay)
        installedDisplay(text);
    else
        std::fprintf(stderr, "%s\n", Cp1252ToUtf8(text).c_str());
}

wxWindow* DialogParent()
{
    return installedParent ? installedParent() : nullptr;
}
