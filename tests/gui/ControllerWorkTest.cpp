// What the user sees and is asked around controller work, against the
// simulated controller: the window title, the question before a write, the
// message of a failure and what it left in the controller, the progress of a
// write, the outcome in the status bar, and the labels a read keeps.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <algorithm>
#include <regex>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/statusbr.h>

#include "app/CommandIds.h"
#include "app/ReviewCommands.h"
#include "app/WriteQuestion.h"
#include "link/ControllerTexts.h"
#include "link/SerialPort.h"
#include "link/WireChannel.h"
#include "tables/ListaAliasIR.h"
#include "tables/ListaBotones.h"
#include "tables/ListaComandosIRNEC.h"
#include "tests/gui/EditorFixture.h"

namespace {

using ControllerWorkTest = EditorTest;

// Caption of the write question, checked by ExpectWriteQuestion and also passed to
// ExpectMessageBox.
const char* const kWriteCaption = "Grabar en el controlador";

std::string Title(MyFrame& frame)
{
    return FromWx(frame.GetTitle());
}
// Field 0 carries the outcome of finished work; field 1 carries the warning about what a failed
// write left.
std::string Status(MyFrame& frame, int field)
{
    return FromWx(frame.GetStatusBar()->GetStatusText(field));
}

bool Matches(const std::string& text, const std::string& pattern)
{
    // regex_match must match the whole text, so each pattern covers it from start to end; "[0-9]+
    // s" stands for elapsed time, which varies between runs.
    return std::regex_match(text, std::regex(pattern));
}

// The write question, inspected: its text, its buttons and its safe default.
class ExpectWriteQuestion : public wxExpectModalBase<wxMessageDialog, ExpectWriteQuestion> {
public:
    ExpectWriteQuestion(std::string question, int answer) : question(std::move(question)), answer(answer) {}

protected:
    // Besides caption and text, checks that the buttons are Yes and No, that No is the default and
    // that the main window is the parent; replies wxID_YES only when the given answer is wxYES.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(FromWx(dialog->GetCaption()), kWriteCaption);
        EXPECT_EQ(FromWx(dialog->GetMessage()), question);
        const long style = dialog->GetMessageDialogStyle();
        EXPECT_TRUE(style & wxYES_NO);
        EXPECT_TRUE(style & wxNO_DEFAULT);
        EXPECT_EQ(dialog->GetParent(), MainWindow());
        return answer == wxYES ? wxID_YES : wxID_NO;
    }

private:
    std::string question;
    int answer;
};

// Another program holding the port open and locked, as a terminal program
// would; it carries the name it is given.
class PortHoldingProgram {
public:
    PortHoldingProgram(const std::string& device, const char* name)
    {
        // The pipe lets the parent wait until the child has tried to open and lock the port, so
        // Holding is settled when the constructor returns.
        int ready[2];
        // If the pipe fails, pid stays -1 and holding false; the destructor then does nothing.
        if (pipe(ready) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            // Sets the child's process name, the name the editor is expected to report as holding
            // the port.
            prctl(PR_SET_NAME, name);
            // O_NOCTTY keeps the device from becoming the child's controlling terminal.
            const int fd = open(device.c_str(), O_RDWR | O_NOCTTY);
            // Reports 1 only when both the open and the non-blocking exclusive lock succeed.
            const char held = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
            if (write(ready[1], &held, 1) != 1)
                _exit(1);
            // The child never returns into the test code; it waits here, holding the port, until
            // the destructor kills it.
            for (;;)
                pause();
        }
        char held = 0;
        // If fork failed (pid -1) nothing is read and holding stays false.
        if (pid > 0 && read(ready[0], &held, 1) == 1)
            holding = held == 1;
        close(ready[0]);
        close(ready[1]);
    }
    ~PortHoldingProgram()
    {
        if (pid <= 0)
            return;
        // SIGKILL and then waitpid reap the child, so the port is free again and no zombie is left
        // for the next step.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    bool Holding() const { return holding; }

private:
    pid_t pid = -1;
    bool holding = false;
};

TEST_F(ControllerWorkTest, TheTitleNamesTheFileAndMarksChanges)
{
    EXPECT_EQ(Title(*frame), "Sin t\xEDtulo - Zentrola");
    Get<ListaBotones>().SetModified(true);
    // The title changes on later events, so the test yields until it matches.
    EXPECT_TRUE(YieldUntil([&] { return Title(*frame) == "Sin t\xEDtulo * - Zentrola"; })) << Title(*frame);

    LoadAllFromProgram({"B1 0 1"});
    // Saving with no current file asks for a name; the dialog answers with casa.zolp in the test
    // folder.
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(PathOf("casa.zolp")));
    EXPECT_TRUE(YieldUntil([&] { return Title(*frame) == "casa.zolp - Zentrola"; })) << Title(*frame);

    // An edit typed into a cell marks the title once it is committed.
    wxGrid& grid = *Get<ListaBotones>().GetGrid();
    TypeIntoCell(grid, 0, 0, "Luz");
    // The typed text is stored into the cell and the editor closed, which is what commits the
    // edit.
    grid.SaveEditControlValue();
    grid.DisableCellEditControl();
    EXPECT_TRUE(YieldUntil([&] { return Title(*frame) == "casa.zolp * - Zentrola"; })) << Title(*frame);

    wxTEST_DIALOG(Command(wxID_NEW), ExpectMessageBox("ATENCION",
                                                      "El programa fue modificado y no guardado. \xBF"
                                                      "Desea guardar los cambios?",
                                                      wxNO)); // Descartar cambios
    EXPECT_TRUE(YieldUntil([&] { return Title(*frame) == "Sin t\xEDtulo - Zentrola"; })) << Title(*frame);
}

TEST_F(ControllerWorkTest, GrabarAsksFirstWithNoAsTheDefault)
{
    LoadAllFromProgram({"B1 0 1", "XBL1|Luz", "M1 N1", "N1 20DF10EF R 1"});
    SimController& controller = StartSim();
    // The number of lines collected for writing is the count the question states.
    const size_t lines = CollectProgramLines(true).size();

    // Without a file, then with one; answering No sends nothing at all.
    wxTEST_DIALOG(Command(kWriteToControllerCommand),
                  ExpectWriteQuestion("Se borrar\xE1 el programa del controlador y se grabar\xE1 el programa sin "
                                      "t\xEDtulo (" +
                                          std::to_string(lines) + " l\xEDneas). \xBFGrabar?",
                                      wxNO));
    // With a current file the question names it instead of calling the program untitled.
    frame->SetCurrentFileName(PathOf("casa.zolp"));
    const std::string question = "Se borrar\xE1 el programa del controlador y se grabar\xE1 casa.zolp (" +
                                 std::to_string(lines) + " l\xEDneas). \xBFGrabar?";
    wxTEST_DIALOG(Command(kWriteToControllerCommand), ExpectWriteQuestion(question, wxNO));
    // Neither No answer sent anything to the simulator.
    EXPECT_TRUE(controller.CommandsReceived().empty());

    wxTEST_DIALOG(Command(kWriteToControllerCommand), ExpectWriteQuestion(question, wxYES));
    // Only the stored N lines are compared: exactly the one NEC line of the program.
    EXPECT_EQ(controller.Stored('N'), (std::vector<std::string>{"N1 20DF10EF R 1"}));
}

// A write that fails after the erase says what the controller holds now, and
// the status bar keeps saying it until a write succeeds.
TEST_F(ControllerWorkTest, AFailedWriteSaysWhatTheControllerHolds)
{
    LoadAllFromProgram({"B1 0 1", "M1 N1", "N1 20DF10EF R 1"});
    // Total lines, quoted in the message of a write stopped partway.
    const std::string total = std::to_string(CollectProgramLines(true).size());
    const struct {
        const char* name;
        const char* refused; // the command the controller refuses
        std::string message;
        std::string warning;
    } cases[] = {
        {"refused right after the erase", "R HABILITADO N",
         "Error escribiendo el dispositivo: el controlador rechaz\xF3 la orden \xABR HABILITADO N\xBB.\n"
         "error: R HABILITADO N\nEl controlador qued\xF3 sin programa: vuelva a grabar.",
         "El controlador qued\xF3 sin programa: vuelva a grabar."},
        {"refused at the third line", "N1",
         "Error escribiendo el dispositivo: el controlador rechaz\xF3 la orden \xABN1 20DF10EF R 1\xBB.\n"
         "error: N1 20DF10EF R 1\n"
         "El controlador qued\xF3 con un programa incompleto (2 de " +
             total + " l\xEDneas): vuelva a grabar.",
         "El controlador qued\xF3 con un programa incompleto: vuelva a grabar."},
    };
    // The same simulator serves both cases; each case ends by clearing its fault and writing
    // successfully.
    SimController& controller = StartSim();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.InjectFault(SimController::Fault::RefuseAll, c.refused);
        // Write, yes; write again after the failure, no.
        const std::string question = WriteQuestionText("", CollectProgramLines(true).size(), WriteQuestionFindings());
        wxTEST_DIALOG(Command(kWriteToControllerCommand), ExpectMessageBox(kWriteCaption, question, wxYES),
                      ExpectMessageBox("Zentrola", c.message + "\n\n" + kWriteAgainQuestion, wxNO));
        EXPECT_EQ(Status(*frame, 1), c.warning);
        // Other work leaves the warning standing.
        YieldBriefly();
        EXPECT_EQ(Status(*frame, 1), c.warning);

        // Clearing the fault and writing again empties field 1, so only a write that succeeds
        // removes the warning.
        controller.ClearFault();
        QuestionAnswerer yes(wxYES);
        Command(kWriteToControllerCommand);
        EXPECT_EQ(Status(*frame, 1), "");
    }
}

// A failure before the erase leaves the controller's program as it was.
TEST_F(ControllerWorkTest, ConnectionFailuresNameTheirCause)
{
    LoadAllFromProgram({"B1 0 1"});
    SimController& controller = StartSim();
    const std::string port = controller.DevicePath();
    const std::string head = "Error escribiendo el dispositivo: ";

    // The reply is quoted in the message next to the identification expected.
    controller.InjectFault(SimController::Fault::WrongIdentification);
    {
        MessageRecorder messages;
        QuestionAnswerer yes(wxYES);
        Command(kWriteToControllerCommand);
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{head + "el dispositivo del puerto " + port +
                                           " no es el controlador esperado: respondi\xF3 \xABQMT471 1999.01.01\xBB en "
                                           "lugar de \xABQMT471 2012.02.07\xBB.\nhardware not found"});
    }
    // The device answers with no identification line at all.
    controller.InjectFault(SimController::Fault::NoIdentificationLine);
    {
        MessageRecorder messages;
        QuestionAnswerer yes(wxYES);
        Command(kWriteToControllerCommand);
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{head + "el dispositivo del puerto " + port +
                                           " no es el controlador esperado: respondi\xF3 sin identificarse en lugar "
                                           "de \xABQMT471 2012.02.07\xBB.\nhardware not found"});
    }
    controller.ClearFault();
    {
        // The message is expected to name the holding program by the name given here.
        PortHoldingProgram terminal(port, "minicom");
        ASSERT_TRUE(terminal.Holding());
        MessageRecorder messages;
        QuestionAnswerer yes(wxYES);
        Command(kWriteToControllerCommand);
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{head + "el puerto " + port +
                                           " est\xE1 ocupado por otro programa (minicom). Ci\xE9rrelo y vuelva a "
                                           "intentarlo.\nhardware not found"});
    }
    {
        // Replaces the channel opener so opening throws a no-permission error without touching the
        // device; it is reset to nullptr right after the command so later commands open normally.
        ActiveChannelOpener() = []() -> std::unique_ptr<WireChannel> {
            throw SerialPortCannotOpenException("can't open port", SerialPortCannotOpenException::Reason::NoPermission);
        };
        MessageRecorder messages;
        QuestionAnswerer yes(wxYES);
        Command(kWriteToControllerCommand);
        ActiveChannelOpener() = nullptr;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{head + "no tiene permiso para usar el puerto del "
                                                                    "controlador. \xDAnase al grupo dialout y vuelva "
                                                                    "a iniciar la sesi\xF3n.\nhardware not found"});
    }
    // None of them reached the erase.
    EXPECT_EQ(Status(*frame, 1), "");
    // No "@" command reached the simulator, the command counted here as the erase.
    const std::vector<std::string> commands = controller.CommandsReceived();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "@"), 0);
}

// Recording what the notices of a write say, while they are shown as usual.
class RecordingEditorFeedback : public WxControllerFeedback {
public:
    // Records each position and checks the total, then calls the usual feedback so the notices are
    // still shown.
    std::unique_ptr<BusyNotice> ShowWriteProgress(std::size_t position, std::size_t total,
                                                  const std::string& line) override
    {
        notices.push_back(position);
        EXPECT_EQ(total, expectedTotal);
        return WxControllerFeedback::ShowWriteProgress(position, total, line);
    }
    std::vector<std::size_t> notices;
    std::size_t expectedTotal = 0;
};

TEST_F(ControllerWorkTest, WritesShowTheirProgressAndFinishedWorkItsCountAndTime)
{
    LoadAllFromProgram(ExampleProgram());
    SetAllModified(false);
    SimController& controller = StartSim();
    const size_t lines = CollectProgramLines(true).size();
    RecordingEditorFeedback feedback;
    feedback.expectedTotal = lines;
    // This feedback is installed only for this write; afterwards it is removed and the usual one
    // installed again.
    TheControllerProxy().SetFeedback(&feedback);

    wxTEST_DIALOG(Command(kWriteToControllerCommand),
                  ExpectMessageBox(kWriteCaption, WriteQuestionText("", lines), wxYES));
    TheControllerProxy().SetFeedback(nullptr);
    InstallControllerFeedback();
    // One notice per line, numbered from 1 up to the line count.
    ASSERT_EQ(feedback.notices.size(), lines);
    EXPECT_EQ(feedback.notices.front(), 1u);
    EXPECT_EQ(feedback.notices.back(), lines);
    EXPECT_EQ(WriteProgressText(12, 264), "Grabando l\xEDnea 12 de 264");
    EXPECT_TRUE(Matches(Status(*frame, 0), "Programa grabado: " + std::to_string(lines) + " l\xEDneas en [0-9]+ s"))
        << Status(*frame, 0);

    // A test of an unchanged program writes nothing first.
    ClickCell(*Get<ListaComandosIRNEC>().GetGrid(), 0, 6);
    EXPECT_TRUE(Matches(Status(*frame, 0), "Probado N1 en [0-9]+ s")) << Status(*frame, 0);
    // Changing column 4 of the first row makes the program differ from the controller's, so the
    // next test first asks to write.
    Get<ListaComandosIRNEC>().GetGrid()->SetCellValue(0, 4, "2");
    wxTEST_DIALOG(ClickCell(*Get<ListaComandosIRNEC>().GetGrid(), 0, 6),
                  ExpectMessageBox(kWriteCaption, WriteQuestionText("", lines), wxYES));
    EXPECT_TRUE(Matches(Status(*frame, 0),
                        "Programa grabado \\(" + std::to_string(lines) + " l\xEDneas\\) y probado N1 en [0-9]+ s"))
        << Status(*frame, 0);

    SetAllModified(false);
    Command(kReadFromControllerCommand);
    EXPECT_TRUE(Matches(Status(*frame, 0),
                        "Programa le\xED"
                        "do: " +
                            std::to_string(lines) +
                            " l\xEDneas en [0-9]+ s\\. Etiquetas del programa abierto conservadas en [0-9]+ filas"))
        << Status(*frame, 0);
    // The controller still holds the three N lines after the write, the test and the read.
    EXPECT_EQ(controller.Stored('N').size(), 3u);
}

// The controller holds no labels: reading keeps the labels of the rows that
// match the program that was open, and saving proposes that program's file.
TEST_F(ControllerWorkTest, RecuperarKeepsTheLabelsOfMatchingRows)
{
    // The open program has labels (the X…L lines) for a button, two NEC commands and an alias.
    const ProgramLines open{"B1 0 1",          "XBL1|Luz sala",   "N1 20DF10EF R 1", "XNL1|TV encender",
                            "N2 20DF40BF R 1", "XNL2|TV volumen", "A1 20DF10EF",     "XAL1|Mando TV"};
    const wxString file = WriteFile("casa.zolp", open);
    frame->SetCurrentFileName(file);
    LoadAllFromProgram(open);
    SetAllModified(false);
    SimController& controller = StartSim();
    controller.Store("B1 0 1");
    controller.Store("N1 20DF10EF R 1");
    // The controller lacks N2 and has N3, which the open program lacks.
    controller.Store("N3 20DFC03F R 1"); // not in the open program
    controller.Store("A1 20DF10EF");

    Command(kReadFromControllerCommand);
    auto& nec = Get<ListaComandosIRNEC>();
    // N1 keeps its label "TV encender"; N3, with no matching row in the open program, gets the
    // default label IRNEC3.
    ASSERT_EQ(nec.GetGrid()->GetNumberRows(), 2);
    EXPECT_EQ(FromWx(nec.GetGrid()->GetCellValue(0, 0)), "TV encender");
    EXPECT_EQ(FromWx(nec.GetGrid()->GetCellValue(1, 0)), "IRNEC3");
    EXPECT_EQ(FromWx(Get<ListaBotones>().GetGrid()->GetCellValue(0, 0)), "Luz sala");
    EXPECT_EQ(FromWx(Get<ListaAliasIR>().GetGrid()->GetCellValue(0, 0)), "Mando TV");
    // Three rows keep labels (B1, N1, A1), which matches the count in the status text.
    EXPECT_TRUE(Matches(Status(*frame, 0),
                        "Programa le\xED"
                        "do: 4 l\xEDneas en [0-9]+ s\\. Etiquetas de casa\\.zolp conservadas en 3 filas"))
        << Status(*frame, 0);
    // The program read is not the file, so there is no current file, yet nothing is marked
    // modified.
    EXPECT_EQ(frame->GetCurrentFileName(), wxString());
    EXPECT_FALSE(AnyModified());
    EXPECT_TRUE(YieldUntil([&] { return Title(*frame) == "Sin t\xEDtulo - Zentrola"; })) << Title(*frame);

    // Save asks for a name and proposes the file that was open.
    class ExpectProposal : public wxExpectModalBase<wxFileDialog, ExpectProposal> {
    public:
        explicit ExpectProposal(const wxString& path) : path(path) {}

    protected:
        // The dialog may fill its fields after it appears, so the check yields until name and
        // folder match, then cancels so nothing is saved.
        int OnInvoked(wxFileDialog* dialog) const override
        {
            const wxFileName proposed(path);
            EXPECT_TRUE(YieldUntil([&] {
                return dialog->GetFilename() == proposed.GetFullName() && dialog->GetDirectory() == proposed.GetPath();
            })) << dialog->GetDirectory().utf8_str()
                << " " << dialog->GetFilename().utf8_str();
            return wxID_CANCEL;
        }

    private:
        wxString path;
    };
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectProposal(file));
    // Cancelling leaves the program still without a file.
    EXPECT_EQ(frame->GetCurrentFileName(), wxString());
}

} // namespace
