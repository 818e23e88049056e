#pragma once
// The controller operations' view of the editor: messages go to the message
// dialog, busy notices to hwxBusyInfo, and the current program comes from the
// table registry without label lines.
#include "link/ControllerFeedback.h"

class WxControllerFeedback : public ControllerFeedback, public ProgramSource {
public:
    void ShowMessage(const std::string& text) override;
    std::unique_ptr<BusyNotice> ShowBusy(const std::string& text) override;
    // One message: the cause in Spanish, the original text, the damage done.
    void ShowFailure(const ControllerFailure& failure) override;
    // "Grabando línea 12 de 264".
    std::unique_ptr<BusyNotice> ShowWriteProgress(std::size_t position, std::size_t total,
                                                  const std::string& line) override;
    // The main window's status bar, first field.
    void ShowStatus(const std::string& text) override;
    ProgramLines CurrentProgram() override;
};

// Installs the editor's feedback and program source into TheControllerProxy().
void InstallControllerFeedback();
