// The main window on the screen it gets: it fits the display's work area with
// its borders, can be made smaller than the tables (they scroll inside it),
// and its message line shows a message whole and drops one no longer true.
// CTest runs these on the test display and on a 1366 x 768 one.
#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/statusbr.h>

#include "app/CommandIds.h"
#include "app/StatusMessages.h"
#include "tests/gui/EditorFixture.h"

namespace {

using WindowFitTest = EditorTest;

TEST_F(WindowFitTest, TheWindowStaysWithinTheWorkAreaAndCanBeMadeSmaller)
{
    LoadAllFromProgram(ExampleProgram());
    const wxRect work = wxDisplay(0u).GetClientArea();
    const auto onScreen = [&] {
        return work.Contains(frame->GetScreenRect()) && work.Contains(frame->GetStatusBar()->GetScreenRect());
    };
    EXPECT_TRUE(YieldUntil(onScreen));
    EXPECT_LE(frame->GetMinClientSize().x, 640);
    EXPECT_LE(frame->GetMinClientSize().y, 400);

    // Larger than the screen comes back within it.
    frame->SetSize(work.width + 300, work.height + 300);
    EXPECT_TRUE(YieldUntil(onScreen));
    frame->SetClientSize(640, 400);
    EXPECT_TRUE(YieldUntil([&] { return frame->GetClientSize() == wxSize(640, 400); }))
        << frame->GetClientSize().x << "x" << frame->GetClientSize().y;
}

TEST_F(WindowFitTest, TheMessageLineShowsAMessageWholeAndDropsItWhenNoLongerTrue)
{
    const std::string learned = "N4 aprendido: 20DF10EF (direcci\xF3n 0x04, comando 0x08), igual a N1 TV encender";
    ShowStatusMessage(learned);
    wxStatusBar& bar = *frame->GetStatusBar();
    wxRect field;
    ASSERT_TRUE(bar.GetFieldRect(0, field));
    EXPECT_GE(field.width, bar.GetTextExtent(ToWx(learned)).x);

    ShowStatusMessage("Programa grabado: 29 l\xEDneas en 4 s");
    Command(wxID_NEW); // nothing modified: no question
    EXPECT_EQ(bar.GetStatusText(0), "");
    // The session's messages keep both, newest first.
    const std::vector<std::string> messages = SessionMessages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Programa grabado: 29 l\xEDneas en 4 s");
    EXPECT_EQ(messages[1], learned);
}

} // namespace
