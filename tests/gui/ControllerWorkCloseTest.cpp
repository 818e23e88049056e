// Closing the main window while controller work runs: the close waits for
// the work to end, and the window stays whole until then.
#include <gtest/gtest.h>

#include "app/CommandIds.h"
#include "tests/gui/EditorFixture.h"

namespace {

// The editor's own feedback, closing the window as the user would (the
// window's close box) when the first busy notice shows.
class ClosingOnFirstNotice : public ControllerFeedback {
public:
    ClosingOnFirstNotice(ControllerFeedback& editor, wxFrame& frame) : editor(editor), frame(frame) {}

    void ShowMessage(const std::string& text) override { editor.ShowMessage(text); }
    std::unique_ptr<BusyNotice> ShowBusy(const std::string& text) override {
        auto notice = editor.ShowBusy(text);
        if (!closed) {
            closed = true;
            frame.Close();
        }
        return notice;
    }
    std::unique_ptr<ControllerWorkScope> BeginWork() override { return editor.BeginWork(); }

private:
    ControllerFeedback& editor;
    wxFrame& frame;
    bool closed = false;
};

using ControllerWorkCloseTest = EditorTest;

TEST_F(ControllerWorkCloseTest, CloseDuringAWriteThatFailsWaitsForItsEnd) {
    LoadAllFromProgram({"B1 0 1", "N1 20DF10EF R 1", "N2 20DF40BF R 1"});
    SetAllModified(false);
    SimController& controller = StartSim();
    ActiveLinkTimeouts().normalMs = 300;
    controller.InjectFault(SimController::Fault::Silence, "N1");   // then the controller goes silent

    WxControllerFeedback editor;
    ClosingOnFirstNotice closing(editor, *frame);
    TheControllerProxy().SetFeedback(&closing);
    {
        MessageRecorder messages;
        Command(kWriteToControllerCommand);
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"timeout", "Error escribiendo el dispositivo"}));
    }
    InstallControllerFeedback();

    EXPECT_EQ(MainWindow(), frame);
    EXPECT_FALSE(frame->IsBeingDeleted());
    EXPECT_FALSE(wxPendingDelete.Member(frame));
    EXPECT_EQ(Listas.size(), 8u);

    // The close the user asked for comes once the work is over.
    EXPECT_TRUE(YieldUntil([] { return MainWindow() == nullptr; }));
    frame = nullptr;
}

}  // namespace
