#include "app/ControllerWork.h"

#include <wx/app.h>

#include "app/MainWindow.h"
#include "app/MyFrame.h"

namespace {

int depth = 0; // operations may nest: a test writes the program first
bool closeAsked = false;

} // namespace

ControllerWork::ControllerWork()
{
    ++depth;
}

ControllerWork::~ControllerWork()
{
    if (--depth > 0 || !closeAsked)
        return;
    closeAsked = false;
    // After the handler that ran the work has returned.
    if (wxTheApp)
        wxTheApp->CallAfter([] {
            if (MyFrame* frame = MainWindow())
                frame->Close();
        });
}

bool ControllerWork::Running()
{
    return depth > 0;
}

void ControllerWork::CloseWhenDone()
{
    closeAsked = true;
}

bool ControllerWork::Closing()
{
    return closeAsked;
}
