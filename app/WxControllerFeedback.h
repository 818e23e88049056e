#pragma once
// The controller operations' view of the editor: messages go to the message
// dialog, progress to the progress window of the work running off the
// window's thread (busy notices to hwxBusyInfo when an operation runs on the
// window's own thread), and the current program comes from the table
// registry without label lines. Calls from the work's thread are passed to
// the window's thread, where the work waits for them.
#include "link/ControllerFeedback.h"

class WxControllerFeedback : public ControllerFeedback, public ProgramSource {
public:
    void ShowMessage(const std::string& text) override;
    std::unique_ptr<BusyNotice> ShowBusy(const std::string& text) override;
    std::unique_ptr<ControllerWorkScope> BeginWork() override;
    // One message: the cause in Spanish, the original text, the damage done;
    // when a write would mend it, the question whether to write.
    bool ShowFailure(const ControllerFailure& failure) override;
    // "Grabando línea 12 de 264".
    std::unique_ptr<BusyNotice> ShowWriteProgress(std::size_t position, std::size_t total,
                                                  const std::string& line) override;
    // The main window's status bar, first field.
    void ShowStatus(const std::string& text) override;
    void ShowProgress(const ControllerProgress& progress) override;
    bool CancelRequested() override;
    // The question of "Grabar en el controlador".
    bool ConfirmWrite(const ProgramLines& lines) override;
    ProgramLines CurrentProgram() override;
};

// Installs the editor's feedback and program source into TheControllerProxy(),
// and its way of running controller work for the tables.
void InstallControllerFeedback();
