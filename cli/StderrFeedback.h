#pragma once
// What the controller operations show, printed on stderr: messages as
// messages, a failure as the editor words it. An interruption says what the
// controller holds at that moment. On an interactive terminal the progress is one line that
// updates in place ("Borrando… 7 de 20 seg", "Grabando línea 12 de 140");
// otherwise the busy notices are progress lines of their own, and the
// notices of the program lines a write sends carry their position,
// "[12/140] N12 20DF10EF R 1".
#include <cstddef>
#include <memory>
#include <string>

#include "cli/InterruptNotice.h"
#include "cli/ProgressTicker.h"
#include "link/ControllerFeedback.h"
#include "program/ProgramLines.h"

class Terminal;

class StderrFeedback : public ControllerFeedback {
public:
    explicit StderrFeedback(Terminal& terminal);

    // The lines the next write sends, in order, so that their notices can
    // be numbered.
    void ExpectWrite(ProgramLines lines);

    void ShowMessage(const std::string& text) override;
    std::unique_ptr<BusyNotice> ShowBusy(const std::string& text) override;
    std::unique_ptr<ControllerWorkScope> BeginWork() override;
    void ShowProgress(const ControllerProgress& progress) override;
    // The editor's own message: the cause in Spanish and what the
    // controller holds now.
    bool ShowFailure(const ControllerFailure& failure) override;

private:
    Terminal& terminal;
    ProgramLines written;
    std::size_t nextLine = 0;
    std::unique_ptr<ProgressTicker> ticker; // only on an interactive terminal
    InterruptNotice interruptNotice;
};
