#pragma once
// Controller work in the window. While an operation runs, its busy notices
// let the window repaint, and with that the window would also take a close:
// the tables and the notices' parent would be destroyed under the operation.
// So while work runs the main window refuses to close and closes once the
// work has ended; user input is held back by the notices themselves.
#include <memory>

#include "link/ControllerFeedback.h"

class ControllerWork : public ControllerWorkScope {
public:
    ControllerWork();
    ~ControllerWork() override;
    ControllerWork(const ControllerWork&) = delete;
    ControllerWork& operator=(const ControllerWork&) = delete;

    static bool Running();
    // A close asked for while work runs: done when the work has ended.
    static void CloseWhenDone();
    // Whether the main window closes once the work has ended.
    static bool Closing();
};
