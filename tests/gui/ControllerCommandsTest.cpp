// The controller commands of the main window against the simulated
// controller: writing the whole program and reading it back.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/textctrl.h>

#include "app/CommandIds.h"
#include "app/DifferencesWindow.h"
#include "tables/ListaAliasIR.h"
#include "tables/ListaBotones.h"
#include "tables/ListaComandosIRNEC.h"
#include "tests/gui/EditorFixture.h"

namespace {

using ControllerCommandsTest = EditorTest;

// Expected confirmation text, built from a file name and a line count.
std::string WriteQuestion(const std::string& name, size_t lines)
{
    return "Se borrar\xE1 el programa del controlador y se grabar\xE1 " + name + " (" + std::to_string(lines) +
           " l\xEDneas). \xBFGrabar?";
}

const std::string kUnsavedQuestion =
    "El programa fue modificado y no guardado. \xBF"
    "Desea guardar los cambios?";

// Lines starting with 'X' are labels, which the controller does not hold, so they are left out of
// the expected controller program.
ProgramLines WithoutLabels(ProgramLines lines)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const std::string& line) { return line[0] == 'X'; }),
                lines.end());
    return lines;
}

TEST_F(ControllerCommandsTest, AProgramWithEveryKindGoesInAndComesBack)
{
    const ProgramLines example = ExampleProgram();
    LoadAllFromProgram(example);
    SetAllModified(false);
    // Only the NEC table is marked, to show that writing leaves each flag as it was.
    Get<ListaComandosIRNEC>().SetModified(true);
    frame->SetCurrentFileName(PathOf("casa.zolp"));
    SimController& controller = StartSim();

    wxTEST_DIALOG(
        Command(kWriteToControllerCommand),
        ExpectMessageBox("Grabar en el controlador", WriteQuestion("casa.zolp", WithoutLabels(example).size()), wxYES));
    EXPECT_EQ(TheControllerProxy().KnownProgram(), WithoutLabels(example));
    EXPECT_EQ(controller.Stored('N').size(), 3u);
    EXPECT_EQ(controller.RawCodes().count("1"), 1u);
    // Writing is not saving.
    EXPECT_EQ(frame->GetCurrentFileName(), PathOf("casa.zolp"));
    EXPECT_TRUE(Get<ListaComandosIRNEC>().IsModified());
    EXPECT_FALSE(Get<ListaBotones>().IsModified());

    SetAllModified(false);
    // Nothing is modified, so the new program starts without a question; the read then fills it.
    Command(wxID_NEW);
    Command(kReadFromControllerCommand);
    EXPECT_EQ(CollectProgramLines(true), WithoutLabels(example));
    // The controller holds no labels: every row has its table's default one.
    EXPECT_EQ(Get<ListaAliasIR>().GetGrid()->GetCellValue(1, 0), "ALIASIR2");
    EXPECT_FALSE(AnyModified());
    EXPECT_EQ(frame->GetCurrentFileName(), wxString());
}

// The differences window, inspected: the text it shows.
class ExpectDifferences : public wxExpectModalBase<DifferencesWindow, ExpectDifferences> {
public:
    explicit ExpectDifferences(std::string text) : text(std::move(text)) {}

protected:
    // Checks the text the differences window shows, then closes it with wxID_CLOSE.
    int OnInvoked(DifferencesWindow* window) const override
    {
        EXPECT_EQ(FromWx(window->Text()->GetValue()), text);
        return wxID_CLOSE;
    }

private:
    std::string text;
};

// "Comparar con el controlador" reads the controller and shows how it
// differs, leaving the open program as it was.
TEST_F(ControllerCommandsTest, CompareShowsTheDifferencesAndChangesNothing)
{
    const ProgramLines example = ExampleProgram();
    LoadAllFromProgram(example);
    SetAllModified(false);
    SimController& controller = StartSim();
    // The write gives the controller the open program, so the first comparison finds no
    // differences.
    wxTEST_DIALOG(Command(kWriteToControllerCommand), wxExpectModal<wxMessageDialog>(wxYES));
    const ProgramLines before = CollectProgramLines(false);

    wxTEST_DIALOG(Command(kCompareWithControllerCommand),
                  ExpectMessage("El controlador tiene el mismo programa que el abierto."));
    // A line stored straight into the simulated controller is the only difference, and it is
    // reported as being in the controller only.
    controller.Store("N9 20DF10EF R 1");
    wxTEST_DIALOG(Command(kCompareWithControllerCommand),
                  ExpectDifferences("LISTA DE COMANDOS INFRARROJOS NEC\n"
                                    "  N9: solo en el controlador, \xABN9 20DF10EF R 1\xBB\n"));
    EXPECT_EQ(CollectProgramLines(false), before);
    EXPECT_FALSE(AnyModified());
}

TEST_F(ControllerCommandsTest, ASyntaxErrorNeverOpensThePort)
{
    // "X" is not an allowed value in the repeat-code column, so the check fails at row 1 (index
    // 0).
    LoadAllFromProgram({"B1 0 1", "N1 20DF10EF X 1"});
    SimController& controller = StartSim();
    wxTEST_DIALOG(Command(kWriteToControllerCommand),
                  ExpectMessage("Error de sintaxis:\nvalor no permitido\n"
                                "LISTA DE COMANDOS INFRARROJOS NEC, fila 1, columna C\xF3"
                                "digo repetici\xF3n"));
    // No command and no byte arrived, so the check runs before the port is opened.
    EXPECT_TRUE(controller.CommandsReceived().empty());
    EXPECT_TRUE(controller.BytesIn().empty());
}

TEST_F(ControllerCommandsTest, FailuresShowOneMessageWithTheCauseAndChangeNothing)
{
    const struct {
        int command;
        const char* message;
    } cases[] = {
        {kWriteToControllerCommand,
         "Error escribiendo el dispositivo: no hay ning\xFAn controlador conectado. "
         "Con\xE9"
         "ctelo por USB y vuelva a intentarlo.\nhardware not found"},
        {kReadFromControllerCommand,
         "Error leyendo el dispositivo: no hay ning\xFAn controlador conectado. "
         "Con\xE9"
         "ctelo por USB y vuelva a intentarlo.\nhardware not found"},
    };
    // No simulated controller is started, so each command fails when it connects.
    LoadAllFromProgram({"B1 0 1", "XBL1|Luz"});
    SetAllModified(false);
    frame->SetCurrentFileName(PathOf("casa.zolp"));
    const ProgramLines program = CollectProgramLines(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        MessageRecorder messages;
        // Yes answers the write confirmation, so the failure comes from the connection and not
        // from a refusal.
        QuestionAnswerer yes(wxYES);
        Command(c.command); // no controller attached
        // Exactly one message, which ends with the cause from the lower layer.
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(CollectProgramLines(false), program);
        EXPECT_FALSE(AnyModified());
        EXPECT_EQ(frame->GetCurrentFileName(), PathOf("casa.zolp"));
    }
}

TEST_F(ControllerCommandsTest, ReadingWithChangesAsksFirst)
{
    // The load leaves the program marked modified, so a read asks first.
    LoadAllFromProgram({"B1 0 1", "XBL1|Luz"});
    SimController& controller = StartSim();
    controller.Store("N4 20DF10EF R 1");
    const ProgramLines program = CollectProgramLines(false);

    // Cancel stops before any command is sent and keeps the program and its flags.
    wxTEST_DIALOG(Command(kReadFromControllerCommand), ExpectMessageBox("ATENCION", kUnsavedQuestion, wxCANCEL));
    EXPECT_TRUE(controller.CommandsReceived().empty());
    EXPECT_EQ(CollectProgramLines(false), program);
    EXPECT_TRUE(AnyModified());

    // No throws the changes away and reads. Buttons come back empty, and NEC row 0 gets the
    // default label "IRNEC4" from N4.
    wxTEST_DIALOG(Command(kReadFromControllerCommand), ExpectMessageBox("ATENCION", kUnsavedQuestion, wxNO));
    EXPECT_EQ(Get<ListaBotones>().GetGrid()->GetNumberRows(), 0);
    EXPECT_EQ(Get<ListaComandosIRNEC>().GetGrid()->GetCellValue(0, 0), "IRNEC4");
    EXPECT_FALSE(AnyModified());
}

} // namespace
