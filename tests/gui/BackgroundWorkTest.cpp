// Controller work off the window's thread, against the simulated controller:
// the progress window counts every phase while the window keeps running,
// "Cancelar" and Escape stop at the next safe point and say what the
// controller holds, clicks given meanwhile are dropped, "Probar" asks before
// it writes, and a learn counts down to its key.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/eventfilter.h>
#include <wx/uiaction.h>

#include "app/BackgroundWork.h"
#include "app/CommandIds.h"
#include "app/ProgressWindow.h"
#include "app/WriteQuestion.h"
#include "tables/ListaAliasIR.h"
#include "tables/ListaComandosIRNEC.h"
#include "tests/gui/EditorFixture.h"

namespace {

// Three NEC commands; the tables add the remote parameters' lines.
const ProgramLines kProgram = {"N1 20DF10EF R 1", "N2 20DF40BF R 1", "N3 20DF8877 R 1"};

// Scans every top-level window and returns the first ProgressWindow that is currently shown. A
// hidden one is skipped, so a progress window that still exists after the work counts as gone, and
// the result is nullptr.
ProgressWindow* ShownProgressWindow()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* progress = dynamic_cast<ProgressWindow*>(window); progress && progress->IsShown())
            return progress;
    }
    return nullptr;
}

// Returns an empty string when no progress window is visible, so callers can compare texts without
// checking for null first.
std::string ProgressShown()
{
    ProgressWindow* window = ShownProgressWindow();
    return window ? window->ShownText() : std::string();
}

// Every text the progress window showed, in order, as the window's thread
// saw it.
class ProgressTexts : public wxEventFilter {
public:
    ProgressTexts() { wxEvtHandler::AddFilter(this); }
    ~ProgressTexts() override { wxEvtHandler::RemoveFilter(this); }
    // Runs for every event the window's thread dispatches, so it samples the progress text only
    // while that thread is free to process events.
    int FilterEvent(wxEvent&) override
    {
        const std::string text = ProgressShown();
        // Only a change from the last kept text is stored, so a text that stays on screen across
        // many events is kept once. A text that comes back later is stored again, and "no window"
        // (empty) is never stored.
        if (!text.empty() && (texts.empty() || texts.back() != text))
            texts.push_back(text);
        // Event_Skip lets every event go on to its normal handling; the filter only observes.
        return Event_Skip;
    }
    bool Saw(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    std::vector<std::string> texts;
};

// Answers the questions (wxMessageDialog) with the given answers in turn and
// the messages with "Aceptar"; keeps both, "?" before a question, "!" before
// a message.
class AnswersInTurn : public wxModalDialogHook {
public:
    // Registration lasts as long as the object, so every dialog shown in that scope comes through
    // Enter. Tests use braces to limit one set of answers to one action.
    explicit AnswersInTurn(std::vector<int> answers) : answers(std::move(answers)) { Register(); }
    ~AnswersInTurn() override { Unregister(); }
    std::vector<std::string> seen;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            seen.push_back("?" + FromWx(box->GetMessage()));
            // Running out of answers records a failure and answers No, so the work does not go
            // ahead.
            if (next >= answers.size()) {
                ADD_FAILURE() << "unexpected question: " << seen.back();
                return wxID_NO;
            }
            // Any answer other than wxYES becomes wxID_NO.
            return answers[next++] == wxYES ? wxID_YES : wxID_NO;
        }
        if (dynamic_cast<hMessageBox*>(dialog)) {
            seen.push_back("!" + MessageText(dialog));
            return wxID_OK;
        }
        // wxID_NONE makes wxWidgets show any other dialog in the normal way.
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<int> answers;
    std::size_t next = 0;
};

// Runs on the window's thread at each progress the work reports, while the
// work waits.
class Probe {
public:
    // The destructor passes nullptr, so the callback and the test locals it captures by reference
    // are not used once the test ends.
    explicit Probe(ProgressProbe probe) { SetProgressProbeForTesting(std::move(probe)); }
    ~Probe() { SetProgressProbeForTesting(nullptr); }
};

bool Is(const ControllerProgress& progress, ControllerPhase phase, std::size_t done = 0)
{
    return progress.phase == phase && progress.done == done;
}

class BackgroundWorkTest : public EditorTest {
protected:
    // A simulated controller that holds nothing, as the proxy knows.
    SimController& StartSlowSim(unsigned eraseMs, unsigned learnMs = 0)
    {
        // announce is turned off and the delays slow down the erase and the learn, so the test can
        // act while they run.
        SimController::Options options;
        options.announce = false;
        options.eraseDelayMs = eraseMs;
        options.learnDelayMs = learnMs;
        sim = std::make_unique<SimController>(options);
        // Sends the proxy's connection to the simulated controller.
        PortOverride() = sim->DevicePath();
        ProgramLines none;
        // Reading an empty controller lets the proxy know that it holds no program.
        EXPECT_TRUE(TheControllerProxy().ReadFromController(none));
        // Without this, the read above would count in Received and CommandsReceived.
        sim->ClearRecording();
        return *sim;
    }

    void LoadProgram(const ProgramLines& lines = kProgram)
    {
        LoadAllFromProgram(lines);
        // Clears the flags, so AnyModified later reflects only what the command under test
        // changed.
        SetAllModified(false);
    }

    // The program as written, and the question before writing it.
    static ProgramLines Written() { return CollectProgramLines(true); }
    // Built with the app's own text function, with an empty name and the current line count.
    static std::string WriteQuestion() { return WriteQuestionText("", Written().size()); }

    // Counts exact matches among the commands received since the last ClearRecording.
    long Received(const std::string& command) const
    {
        const std::vector<std::string> commands = sim->CommandsReceived();
        return std::count(commands.begin(), commands.end(), command);
    }
};

TEST_F(BackgroundWorkTest, TheProgressWindowCountsTheEraseAndTheLinesWhileTheWindowRuns)
{
    LoadProgram();
    // An erase of 1.3 s lets the shown second counter move from 0 to 1 while the work runs.
    StartSlowSim(1300);
    ProgressTexts shown;
    bool frameEnabled = false;
    const Probe probe([&](const ControllerProgress& progress) {
        if (Is(progress, ControllerPhase::Writing, 1)) {
            const std::string second = "Grabando l\xEDnea 2 de " + std::to_string(Written().size());
            EXPECT_TRUE(YieldUntil([&] { return ProgressShown() == second; })) << ProgressShown();
            frameEnabled = frame->IsEnabled();
        }
    });
    AnswersInTurn answers({wxYES});

    Command(kWriteToControllerCommand);

    EXPECT_EQ(answers.seen, std::vector<std::string>{"?" + WriteQuestion()});
    EXPECT_TRUE(shown.Saw("Borrando\x85 0 de 20 seg"));
    EXPECT_TRUE(shown.Saw("Borrando\x85 1 de 20 seg")); // time passed on screen during the erase
    EXPECT_TRUE(frameEnabled);                          // the tables scroll meanwhile
    // Once Command returns the work has ended and the progress window is hidden.
    EXPECT_EQ(ShownProgressWindow(), nullptr);
    // The proxy records what it wrote; the simulated controller stores the three N lines.
    EXPECT_EQ(TheControllerProxy().KnownProgram(), Written());
    EXPECT_EQ(sim->Stored('N').size(), 3u);
}

// phase and done name the progress report at which the cancel is given. A "%d" in holds is
// replaced by the program's total line count.
struct CancelCase {
    const char* name;
    int command;
    ControllerPhase phase;
    std::size_t done;
    bool escape;             // Escape instead of the button
    std::string holds;       // what the message says the controller holds; "" for a read
    std::size_t linesStored; // of kProgram, in the controller afterwards
};

// Shown as the case's name in test names and failures.
void PrintTo(const CancelCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<CancelCase> CancelCases()
{
    return {
        {"WhileConnecting", kWriteToControllerCommand, ControllerPhase::Connecting, 0, false,
         "El controlador conserva el programa que ten\xED"
         "a.",
         0},
        {"WhileErasing", kWriteToControllerCommand, ControllerPhase::Erasing, 0, false,
         "El controlador qued\xF3 sin programa.", 0},
        {"AtTheSecondLineWithEscape", kWriteToControllerCommand, ControllerPhase::Writing, 1, true,
         "El controlador qued\xF3 con las primeras 2 de %d l\xEDneas del programa.", 2},
        {"WhileReading", kReadFromControllerCommand, ControllerPhase::Reading, 0, false, "", 0},
    };
}

// What the user is shown after the cancel.
std::vector<std::string> CancelSeen(const CancelCase& c, std::size_t total)
{
    // A read asks nothing before it starts, so a cancelled read shows only this message and uses
    // no answers.
    if (c.command == kReadFromControllerCommand)
        return {"!Lectura cancelada. El controlador y el programa abierto siguen como estaban."};
    std::string holds = c.holds;
    // Only the first "%d" is replaced. With 15 written lines, "2 de %d" becomes "2 de 15".
    const std::size_t count = holds.find("%d");
    if (count != std::string::npos)
        holds.replace(count, 2, std::to_string(total));
    // The first question is the write confirmation (answered Yes). The second adds the cancel
    // message to the write-again question (answered No), so nothing is written again.
    return {"?" + WriteQuestionText("", total), "?Grabaci\xF3n cancelada.\n" + holds + "\n\n" + kWriteAgainQuestion};
}

class CancelTest : public BackgroundWorkTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, StopsAtTheNextSafePointAndSaysWhatTheControllerHolds)
{
    const CancelCase& c = GetParam();
    LoadProgram();
    StartSlowSim(300);
    bool cancelled = false;
    const Probe probe([&](const ControllerProgress& progress) {
        // The flag makes only the first matching report act, since later reports can match again.
        if (cancelled || !Is(progress, c.phase, c.done))
            return;
        cancelled = true;
        // ASSERT leaves only the lambda. The test then fails on cancelled or on the answers seen.
        ASSERT_NE(ShownProgressWindow(), nullptr);
        if (c.escape) {
            // The window gets the focus first, so that the simulated key goes to it.
            ShownProgressWindow()->SetFocus();
            wxUIActionSimulator().Char(WXK_ESCAPE);
        } else {
            PressButton(*ShownProgressWindow()->FindWindow(wxID_CANCEL));
        }
        // A disabled Cancel button shows that the request was taken while the work goes on to its
        // safe point.
        EXPECT_TRUE(YieldUntil([] { return !ShownProgressWindow()->FindWindow(wxID_CANCEL)->IsEnabled(); }));
    });
    AnswersInTurn answers({wxYES, wxNO});

    Command(c.command);

    EXPECT_TRUE(cancelled);
    EXPECT_EQ(answers.seen, CancelSeen(c, Written().size()));
    // In every case, the proxy then knows no program, whatever the controller was left holding.
    EXPECT_TRUE(TheControllerProxy().KnownProgram().empty());
    EXPECT_EQ(sim->Stored('N').size(), c.linesStored);
    const ProgramLines open = Written(); // stays as it was
    // The tables add 12 lines to the 3 of kProgram, and the first three come back unchanged.
    ASSERT_EQ(open.size(), kProgram.size() + 12);
    EXPECT_EQ(ProgramLines(open.begin(), open.begin() + 3), kProgram);
    EXPECT_FALSE(AnyModified());
}

// Names each instance after its case, as in Phases/CancelTest.StopsAt....
INSTANTIATE_TEST_SUITE_P(Phases, CancelTest, ::testing::ValuesIn(CancelCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackgroundWorkTest, WritingAgainAfterACancelWritesTheWholeProgram)
{
    LoadProgram();
    StartSlowSim(0);
    bool cancelled = false;
    const Probe probe([&](const ControllerProgress& progress) {
        // Cancels after the first line is written.
        if (!cancelled && Is(progress, ControllerPhase::Writing, 1)) {
            cancelled = true;
            PressButton(*ShownProgressWindow()->FindWindow(wxID_CANCEL));
        }
    });
    // The second Yes answers the write-again question after the cancel.
    AnswersInTurn answers({wxYES, wxYES});

    Command(kWriteToControllerCommand);

    EXPECT_EQ(answers.seen.size(), 2u);
    EXPECT_EQ(TheControllerProxy().KnownProgram(), Written());
    EXPECT_EQ(sim->Stored('N').size(), 3u);
    // One "@" arrives for each write attempt, so the second attempt started over and did not
    // resume.
    EXPECT_EQ(Received("@"), 2);
}

TEST_F(BackgroundWorkTest, ClicksKeysAndCommandsDuringTheWorkAreDroppedNotQueued)
{
    LoadProgram();
    StartSlowSim(0);
    wxGrid& nec = *Get<ListaComandosIRNEC>().GetGrid();
    bool editable = true;
    const Probe probe([&](const ControllerProgress& progress) {
        if (!Is(progress, ControllerPhase::Writing, 1))
            return;
        // Column 6 is the "Probar" cell.
        ClickCell(nec, 0, 6); // "Probar", twice
        ClickCell(nec, 0, 6);
        Command(kWriteToControllerCommand);
        Command(kReadFromControllerCommand);
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = 'X';
        key.SetEventObject(nec.GetGridWindow());
        nec.GetGridWindow()->GetEventHandler()->ProcessEvent(key);
        // Records whether the grid allowed editing at this moment, while the work was paused at
        // the second line.
        editable = nec.IsEditable() || nec.IsCellEditControlShown();
        // Gives anything that would be queued a chance to run now.
        YieldBriefly();
    });
    AnswersInTurn answers({wxYES});

    Command(kWriteToControllerCommand);
    // A click queued during the work would run here and show up in Received.
    YieldBriefly();

    EXPECT_EQ(answers.seen.size(), 1u);
    // Only the first write reached the controller. The clicks, the second pair of commands and the
    // key left no trace.
    EXPECT_EQ(Received("@"), 1);
    EXPECT_EQ(Received("T N1"), 0);
    EXPECT_EQ(Received("B"), 0);
    EXPECT_FALSE(editable);
    // Editing is enabled again once the work ends, and the first line shows that the 'X' did not
    // change it.
    EXPECT_TRUE(nec.IsEditable());
    EXPECT_EQ(Written()[0], kProgram[0]);
}

TEST_F(BackgroundWorkTest, ProbarAsksBeforeItWritesAsGrabarDoes)
{
    LoadProgram();
    StartSlowSim(0);
    wxGrid& nec = *Get<ListaComandosIRNEC>().GetGrid();
    {
        // Answering No to the write question must send nothing at all.
        AnswersInTurn answers({wxNO});
        ClickCell(nec, 0, 6);
        EXPECT_EQ(answers.seen, std::vector<std::string>{"?" + WriteQuestion()});
        EXPECT_TRUE(sim->CommandsReceived().empty());
    }
    {
        // Yes writes the program and then runs the test, so "T N1" arrives once.
        AnswersInTurn answers({wxYES});
        ClickCell(nec, 0, 6);
        EXPECT_TRUE(YieldUntil([&] { return Received("T N1") == 1; }));
        EXPECT_EQ(answers.seen.size(), 1u);
    }
    // Written: the next test asks nothing.
    ClickCell(nec, 1, 6);
    // The proxy now knows the program is written, so no question comes before "T N2".
    EXPECT_TRUE(YieldUntil([&] { return Received("T N2") == 1; }));
}

TEST_F(BackgroundWorkTest, ARefusedTestSaysTheControllerHoldsAnotherProgramAndWritesTheOpenOne)
{
    LoadProgram();
    StartSlowSim(0);
    {
        AnswersInTurn answers({wxYES});
        Command(kWriteToControllerCommand);
    }
    // A second proxy replaces the controller's program, while the editor's proxy still believes
    // its own is there.
    ControllerProxy other; // someone else programs the controller meanwhile
    ASSERT_EQ(other.WriteProgram({"B5 0 1"}), 0);
    sim->ClearRecording();

    // Yes answers the question that follows the refused test: it writes the open program and tries
    // again.
    AnswersInTurn answers({wxYES});
    ClickCell(*Get<ListaComandosIRNEC>().GetGrid(), 0, 6);

    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0], std::string("?El controlador tiene otro programa: no conoce lo que se quiso probar "
                                           "(\xABN1\xBB).\nerror: T N1\n\n") +
                                   kWriteOpenQuestion);
    // "T N1" arrives twice, first refused and then after the one write.
    EXPECT_EQ(Received("T N1"), 2);
    EXPECT_EQ(Received("@"), 1);
    EXPECT_EQ(sim->Stored('N').size(), 3u);
}

TEST_F(BackgroundWorkTest, ALearnCountsDownAndMarksTheProgramOnlyWhenACodeCame)
{
    LoadProgram();
    ListaComandosIRNEC& nec = Get<ListaComandosIRNEC>();
    // With a 3000 ms wait and a code that comes after 1300 ms, the countdown shows 3 s and then 2
    // s before the key arrives.
    ActiveLinkTimeouts().normalMs = 3000;
    SimController& controller = StartSlowSim(0, 1300);
    // The fields the simulated controller reports as learned.
    controller.SetLearnedNecFields("20DF8877 N 1");
    ProgressTexts shown;

    ClickCell(*nec.GetGrid(), 1, 5);
    // Column 5 starts a learn for the row. Row 1 takes the learned code, and the program is marked
    // only when a code comes.
    EXPECT_TRUE(YieldUntil([&] { return nec.IsModified(); }));

    const bool counted = std::any_of(shown.texts.begin(), shown.texts.end(), [](const std::string& text) {
        return text.find("\nPulse la tecla del mando: quedan 3 s") != std::string::npos;
    });
    EXPECT_TRUE(counted) << (shown.texts.empty() ? "" : shown.texts.back());
    EXPECT_TRUE(std::any_of(shown.texts.begin(), shown.texts.end(), [](const std::string& text) {
        return text.find("\nPulse la tecla del mando: quedan 2 s") != std::string::npos;
    }));
    EXPECT_EQ(Written()[1], "N2 20DF8877 N 1");

    // No key within the controller's wait: said so, nothing changes.
    SetAllModified(false);
    // A new simulated controller takes the place of the first, with a learn slower than the link's
    // wait.
    sim.reset();
    // 1000 ms is less than the 1500 ms learn delay, so no code arrives in time.
    ActiveLinkTimeouts().normalMs = 1000;
    StartSlowSim(0, 1500);
    // No answers, so any question fails the test; only the message is expected.
    AnswersInTurn answers({});
    ClickCell(*nec.GetGrid(), 0, 5);
    EXPECT_EQ(answers.seen, std::vector<std::string>{"!No lleg\xF3 ninguna tecla."});
    EXPECT_FALSE(AnyModified());
    EXPECT_EQ(Written()[0], "N1 20DF10EF R 1");
}

} // namespace
