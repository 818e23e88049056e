// Learning codes against the simulated controller: the notice that says what
// to do, what came back in the status bar, a failed learn that looks like
// one, and "Aprender vacíos" over a whole table.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/button.h>
#include <wx/statusbr.h>

#include "tables/FailedLearnRenderer.h"
#include "tables/LearnStepDialog.h"
#include "tables/ListaAliasIR.h"
#include "tables/ListaComandosIRCrudos.h"
#include "tables/ListaComandosIRNEC.h"
#include "records/RawIrRecords.h"
#include "tests/gui/EditorFixture.h"

namespace {

using LearnTest = EditorTest;

std::string Status(MyFrame& frame)
{
    return FromWx(frame.GetStatusBar()->GetStatusText(0));
}
std::string Cell(Lista& table, int row, int col)
{
    return FromWx(table.GetGrid()->GetCellValue(row, col));
}

int Count(const std::vector<std::string>& commands, const std::string& command)
{
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
}

// The notices shown, while they are shown as usual.
class NoticeRecorder : public WxControllerFeedback {
public:
    NoticeRecorder() { TheControllerProxy().SetFeedback(this); }
    ~NoticeRecorder() override { InstallControllerFeedback(); }
    std::unique_ptr<BusyNotice> ShowBusy(const std::string& text) override
    {
        notices.push_back(text);
        return WxControllerFeedback::ShowBusy(text);
    }
    std::vector<std::string> notices;
};

TEST_F(LearnTest, TheNoticeNamesTheKeyAndTheStatusBarWhatCameBack)
{
    LoadAllFromProgram({"N1 20DF10EF R 1", "XNL1|TV encender", "N2 00000000 N 1", "XNL2|TV volumen",
                        "C3 " + EmptyRawCode(), "XCL3|Radio", "A4 11111111", "XAL4|Mando"});
    SimController& controller = StartSim();
    NoticeRecorder recorder;

    // The usual sign of a wrong key: the code of another row.
    controller.SetLearnedNecFields("20DF10EF R 1");
    ClickCell(*Get<ListaComandosIRNEC>().GetGrid(), 1, 5);
    EXPECT_EQ(recorder.notices,
              std::vector<std::string>{
                  "Apunte el control remoto al controlador y pulse la tecla de \xABTV volumen\xBB (N2)"});
    EXPECT_EQ(Status(*frame), "N2 aprendido: 20DF10EF (direcci\xF3n 0x04, comando 0x08), igual a N1 TV encender");

    controller.SetLearnedAliasCode("20DF40BF");
    ClickCell(*Get<ListaAliasIR>().GetGrid(), 0, 3);
    EXPECT_EQ(Status(*frame), "A4 aprendido: 20DF40BF (direcci\xF3n 0x04, comando 0x02)");

    auto& raw = Get<ListaComandosIRCrudos>();
    EXPECT_EQ(Cell(raw, 0, 3), "vac\xEDo");
    controller.SetLearnedRawCode(std::vector<unsigned char>(512, 0x12));
    ClickCell(*raw.GetGrid(), 0, 2);
    EXPECT_EQ(Status(*frame), "C3 aprendido: 512 bytes");
    EXPECT_EQ(Cell(raw, 0, 3), "512 bytes");
    EXPECT_EQ(recorder.notices.back(),
              "Apunte el control remoto al controlador y pulse la tecla de \xABRadio\xBB (C3)");
}

// A failed learn says so in its message and in the status bar, and leaves
// the row and the program as they were; an FFFFFFFF (what failed learns used
// to leave in an alias) is drawn apart and explained, never taken for a code.
TEST_F(LearnTest, AFailedLearnLooksLikeOne)
{
    auto& aliases = Get<ListaAliasIR>();
    LoadAllFromProgram({"A13 20DF10EF", "XAL13|TV"});
    aliases.GetGrid()->SetCellValue(0, 2, "");
    SetAllModified(false);
    wxTEST_DIALOG(ClickCell(*aliases.GetGrid(), 0, 3), ExpectMessage(kNoControllerMessage));
    EXPECT_EQ(Status(*frame), "A13: el aprendizaje fall\xF3");
    EXPECT_EQ(Cell(aliases, 0, 2), "");
    EXPECT_FALSE(AnyModified());

    aliases.GetGrid()->SetCellValue(0, 2, "FFFFFFFF");

    const wxGridCellRendererPtr renderer(aliases.GetGrid()->GetCellRenderer(0, 2));
    EXPECT_NE(dynamic_cast<FailedLearnRenderer*>(renderer.get()), nullptr);
    EXPECT_TRUE(FailedLearnRenderer::IsFailedLearn("ffffffff"));
    EXPECT_FALSE(FailedLearnRenderer::IsFailedLearn("20DF10EF"));
    EXPECT_EQ(FromWx(FailedLearnRenderer::ToolTip("FFFFFFFF")),
              "FFFFFFFF: el aprendizaje fall\xF3; no es un c\xF3"
              "digo. Vuelva a aprenderlo.");
    EXPECT_EQ(FailedLearnRenderer::ToolTip("20DF10EF"), wxString());

    // The controller answers but learnt nothing for the item.
    SimController& controller = StartSim();
    controller.ScriptReply("A", "ok\r\n");
    ClickCell(*aliases.GetGrid(), 0, 3);
    EXPECT_EQ(Status(*frame),
              "A13: el controlador no aprendi\xF3 ning\xFAn c\xF3"
              "digo");
}

// One step of "Aprender vacíos", inspected: its text and the answers offered.
class ExpectLearnStep : public wxExpectModalBase<hLearnStepDialog, ExpectLearnStep> {
public:
    ExpectLearnStep(std::string text, bool learnt, int answer) : text(std::move(text)), learnt(learnt), answer(answer)
    {
    }

protected:
    int OnInvoked(hLearnStepDialog* dialog) const override
    {
        EXPECT_EQ(MessageText(dialog), text);
        EXPECT_EQ(dialog->FindWindow(kLearnNextId) != nullptr, learnt) << text;
        EXPECT_EQ(dialog->FindWindow(kLearnSkipId) != nullptr, !learnt) << text;
        EXPECT_NE(dialog->FindWindow(kLearnRepeatId), nullptr);
        EXPECT_NE(dialog->FindWindow(kLearnStopId), nullptr);
        return answer;
    }

private:
    std::string text;
    bool learnt;
    int answer;
};

TEST_F(LearnTest, AprenderVaciosLearnsTheRowsWithoutACodeUntilTheUserStops)
{
    auto& nec = Get<ListaComandosIRNEC>();
    LoadAllFromProgram({"N1 20DF10EF R 1", "N2 00000000 N 1", "N3 FFFFFFFF N 1", "N4 00000000 N 1"});
    nec.GetGrid()->SetCellValue(1, 2, "");
    nec.GetGrid()->SetCellValue(3, 2, "");
    SetAllModified(false);
    SimController& controller = StartSim();
    controller.SetLearnedNecFields("20DF40BF R 2");

    wxWindow* button = nec.FindWindow(kLearnEmptyButtonId);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(FromWx(button->GetLabel()), "Aprender vac\xEDos");
    wxTEST_DIALOG(PressButton(*button),
                  ExpectLearnStep("N2 aprendido: 20DF40BF (direcci\xF3n 0x04, comando 0x02)", true, kLearnNextId),
                  ExpectLearnStep("N3 aprendido: 20DF40BF (direcci\xF3n 0x04, comando 0x02), igual a N2 IRNEC2", true,
                                  kLearnRepeatId),
                  ExpectLearnStep("N3 aprendido: 20DF40BF (direcci\xF3n 0x04, comando 0x02), igual a N2 IRNEC2", true,
                                  kLearnStopId));
    const std::vector<std::string> commands = controller.CommandsReceived();
    EXPECT_EQ(Count(commands, "N1 L"), 0);
    EXPECT_EQ(Count(commands, "N2 L"), 1);
    EXPECT_EQ(Count(commands, "N3 L"), 2);
    EXPECT_EQ(Count(commands, "N4 L"), 0);
    // Rows learnt stay learnt when the user stops.
    EXPECT_EQ(Cell(nec, 1, 2), "20DF40BF");
    EXPECT_EQ(Cell(nec, 2, 2), "20DF40BF");
    EXPECT_EQ(Cell(nec, 3, 2), "");
    EXPECT_TRUE(nec.IsModified());
    EXPECT_EQ(Status(*frame), "Aprender vac\xEDos: 2 filas aprendidas");
}

// A failure is told in the step itself, which offers to repeat, skip or stop.
TEST_F(LearnTest, AprenderVaciosOffersToSkipAFailure)
{
    auto& raw = Get<ListaComandosIRCrudos>();
    LoadAllFromProgram({"C1 " + EmptyRawCode(), "XCL1|Radio", "C2 " + EmptyRawCode(), "XCL2|Proyector"});
    SimController& controller = StartSim();
    controller.SetLearnedRawCode(std::vector<unsigned char>(512, 0x34));
    controller.InjectFault(SimController::Fault::RefuseAll, "C1");

    wxTEST_DIALOG(PressButton(*raw.FindWindow(kLearnEmptyButtonId)),
                  ExpectLearnStep("C1: el aprendizaje fall\xF3\nEl controlador rechaz\xF3 la orden \xAB"
                                  "C1\xBB.\nerror: C1",
                                  false, kLearnSkipId),
                  ExpectLearnStep("C2 aprendido: 512 bytes", true, kLearnNextId));
    EXPECT_EQ(raw.RawCodes()[0], EmptyRawCode());
    std::string learnt;
    for (int i = 0; i < 512; ++i)
        learnt += "34";
    EXPECT_EQ(raw.RawCodes()[1], learnt);
    EXPECT_EQ(Cell(raw, 0, 3), "vac\xEDo");
    EXPECT_EQ(Cell(raw, 1, 3), "512 bytes");
    EXPECT_EQ(Status(*frame), "Aprender vac\xEDos: 1 fila aprendida");
}

} // namespace
