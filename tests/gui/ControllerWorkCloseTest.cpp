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
    void ShowFailure(const ControllerFailure& failure) override { editor.ShowFailure(failure); }
    std::unique_ptr<BusyNotice> ShowWriteProgress(std::size_t position, std::size_t total,
                                                  const std::string& line) override
    {
        return Closing(editor.ShowWriteProgress(position, total, line));
    }
    void ShowStatus(const std::string& text) override { editor.ShowStatus(text); }
    std::unique_ptr<BusyNotice> ShowBusy(const std::string& text) override { return Closing(editor.ShowBusy(text)); }
    std::unique_ptr<ControllerWorkScope> BeginWork() override { return editor.BeginWork(); }

private:
    std::unique_ptr<BusyNotice> Closing(std::unique_ptr<BusyNotice> notice)
    {
        if (!closed) {
            closed = true;
            frame.Close();
        }
        return notice;
    }

    ControllerFeedback& editor;
    wxFrame& frame;
    bool closed = false;
};

using ControllerWorkCloseTest = EditorTest;

TEST_F(ControllerWorkCloseTest, CloseDuringAWriteThatFailsWaitsForItsEnd)
{
    LoadAllFromProgram({"B1 0 1", "N1 20DF10EF R 1", "N2 20DF40BF R 1"});
    SetAllModified(false);
    SimController& controller = StartSim();
    ActiveLinkTimeouts().normalMs = 300;
    controller.InjectFault(SimController::Fault::Silence, "N1"); // then the controller goes silent

    WxControllerFeedback editor;
    ClosingOnFirstNotice closing(editor, *frame);
    TheControllerProxy().SetFeedback(&closing);
    {
        MessageRecorder messages;
        QuestionAnswerer yes(wxYES); // write it, yes
        Command(kWriteToControllerCommand);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts().front().rfind("Error escribiendo el dispositivo", 0), 0u)
            << messages.Texts().front();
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

} // namespace
