// Closing the main window while controller work runs, in each phase: the
// user is asked, the work stops at its next safe point and says what the
// controller holds, and the window closes after it; it stays whole until
// then. Answered "No", the work goes on and the window stays.
#include <gtest/gtest.h>

#include "app/BackgroundWork.h"
#include "app/CommandIds.h"
#include "app/WriteQuestion.h"
#include "tables/ListaComandosIRNEC.h"
#include "tests/gui/EditorFixture.h"

namespace {

// Three NEC command lines loaded into the tables before each case.
const ProgramLines kProgram = {"N1 20DF10EF R 1", "N2 20DF40BF R 1", "N3 20DF8877 R 1"};

// One case per phase: where to close the window and the last message expected.
struct CloseCase {
    const char* name;
    ControllerPhase phase;
    // The progress count at which the window is closed; 0 closes at the first report of the phase.
    std::size_t done;
    std::string message; // the last message shown, what the controller holds
};

// Shown as the case's name in test names and failures.
void PrintTo(const CloseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ControllerWorkCloseTest : public EditorTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    // The simulator is not announced, so the port is given directly through the override; the 200
    // ms erase and learn delays keep the work in those phases long enough for the close to land
    // there.
    void StartWork(ControllerPhase phase)
    {
        SimController::Options options;
        options.announce = false;
        options.eraseDelayMs = 200;
        options.learnDelayMs = 200;
        sim = std::make_unique<SimController>(options);
        PortOverride() = sim->DevicePath();
        // Clicking column 5 of the first NEC row starts waiting for a key and the read command
        // starts a read; Connecting, Erasing and Writing all come from a write.
        if (phase == ControllerPhase::WaitingForKey)
            ClickCell(*Get<ListaComandosIRNEC>().GetGrid(), 0, 5);
        else if (phase == ControllerPhase::Reading)
            Command(kReadFromControllerCommand);
        else
            Command(kWriteToControllerCommand);
    }
};

TEST_P(ControllerWorkCloseTest, AsksCancelsSaysWhatTheControllerHoldsAndCloses)
{
    const CloseCase& c = GetParam();
    LoadAllFromProgram(kProgram);
    // Marked unmodified so the questions asked are only the write one and the close one.
    SetAllModified(false);
    bool closed = false;
    // The probe is called on each progress report; it closes the window only once, at the first
    // report whose phase and count match the case.
    SetProgressProbeForTesting([&](const ControllerProgress& progress) {
        if (closed || progress.phase != c.phase || progress.done != c.done)
            return;
        closed = true;
        // Close asks the close-during-work question; the answerer in the block below says Yes.
        frame->Close();
        // Still whole while the work runs.
        EXPECT_EQ(MainWindow(), frame);
        EXPECT_FALSE(frame->IsBeingDeleted());
        // All eight tables are still there while the work runs.
        EXPECT_EQ(Listas.size(), 8u);
    });
    {
        MessageRecorder messages;
        QuestionAnswerer yes(wxYES); // write it, yes; close, yes
        // The messages are read right after StartWork, so the work has ended by then, stopped by
        // the close.
        StartWork(c.phase);
        ASSERT_FALSE(messages.Texts().empty());
        EXPECT_EQ(messages.Texts().back(), c.message);
        EXPECT_EQ(yes.Questions().back(), kCloseDuringWorkQuestion);
    }
    // Removed before the locals the probe captures by reference go out of scope.
    SetProgressProbeForTesting(nullptr);
    EXPECT_TRUE(closed);
    // After a cancelled write or read, the proxy knows no program in the controller.
    EXPECT_TRUE(TheControllerProxy().KnownProgram().empty());

    // The window closes only after the work has finished, so events are run until it is gone; the
    // pointer is then cleared since the window no longer exists.
    EXPECT_TRUE(YieldUntil([] { return MainWindow() == nullptr; }));
    frame = nullptr;
}

// Each instance is named by its case name, through the lambda below and PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Phases, ControllerWorkCloseTest,
    ::testing::Values(
        CloseCase{"Connecting", ControllerPhase::Connecting, 0,
                  "Grabaci\xF3n cancelada.\nEl controlador conserva el programa que ten\xED"
                  "a."},
        CloseCase{"Erasing", ControllerPhase::Erasing, 0,
                  "Grabaci\xF3n cancelada.\nEl controlador qued\xF3 sin programa."},
        CloseCase{"Writing", ControllerPhase::Writing, 0,
                  "Grabaci\xF3n cancelada.\nEl controlador qued\xF3 con las primeras 1 de 15 l\xEDneas del programa."},
        CloseCase{"Reading", ControllerPhase::Reading, 0,
                  "Lectura cancelada. El controlador y el programa abierto siguen como estaban."},
        CloseCase{"WaitingForKey", ControllerPhase::WaitingForKey, 0, "Aprendizaje cancelado."}),
    [](const auto& info) { return std::string(info.param.name); });

using ControllerWorkCloseRefusedTest = EditorTest;

TEST_F(ControllerWorkCloseRefusedTest, AnsweredNoTheWorkGoesOnAndTheWindowStays)
{
    LoadAllFromProgram(kProgram);
    SetAllModified(false);
    // A default simulator, announced and found by name.
    SimController& controller = StartSim();
    bool asked = false;
    // On the first Writing report the close is answered No from inside the probe, so the write is
    // not stopped.
    SetProgressProbeForTesting([&](const ControllerProgress& progress) {
        if (!asked && progress.phase == ControllerPhase::Writing) {
            asked = true;
            wxTEST_DIALOG(frame->Close(), ExpectMessageBox("Zentrola", kCloseDuringWorkQuestion, wxNO));
        }
    });
    wxTEST_DIALOG(
        Command(kWriteToControllerCommand),
        ExpectMessageBox("Grabar en el controlador", WriteQuestionText("", CollectProgramLines(true).size()), wxYES));
    SetProgressProbeForTesting(nullptr);

    EXPECT_TRUE(asked);
    // The completed write leaves the proxy knowing exactly the program lines that were written.
    EXPECT_EQ(TheControllerProxy().KnownProgram(), CollectProgramLines(true));
    EXPECT_EQ(controller.Stored('N').size(), 3u);
    // A short yield lets any close still queued run; the window must still be the main one
    // afterwards.
    YieldBriefly();
    EXPECT_EQ(MainWindow(), frame);
}

} // namespace
