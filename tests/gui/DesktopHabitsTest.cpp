// What the desktop hands the editor: a file dropped on the window, the
// recent files of "Archivo" (kept between runs), and a file opened from the
// desktop while an editor runs, which goes to that editor.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/process.h>
#include <wx/utils.h>

#include "app/RecentFiles.h"
#include "app/SingleInstance.h"
#include "tables/ListaComandosIRNEC.h"
#include "tests/gui/EditorFixture.h"

namespace {

// The question asked before unsaved changes would be lost.
const std::string kUnsavedQuestion =
    "El programa fue modificado y no guardado. \xBF"
    "Desea guardar los cambios?";

std::string DropQuestion(const std::string& name)
{
    // Asked when a file is dropped on an open program; Yes means Abrir, No means Mezclar, Cancel
    // changes nothing.
    return "\xBFQu\xE9 desea hacer con el archivo " + name +
           "?\n\nAbrir: reemplaza el programa abierto.\n"
           "Mezclar: a\xF1"
           "ade sus comandos al programa abierto.";
}

class DesktopHabitsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Each file has one NEC line with its label, so the NEC labels show which file or files
        // are loaded.
        casa = WriteFile("casa.zolp", {"N1 20DF10EF R 1", "XNL1|TV"});
        salon = WriteFile("salon.zolp", {"N5 11111111 N 2", "XNL5|Radio"});
    }

    // Drops the files on the window as the desktop does, and lets the
    // window answer.
    void Drop(const wxArrayString& files)
    {
        // The window must use a wxFileDropTarget; OnDropFiles is called directly at an arbitrary
        // point, as the desktop would.
        auto* target = dynamic_cast<wxFileDropTarget*>(frame->GetDropTarget());
        ASSERT_NE(target, nullptr) << "the window takes no dropped files";
        EXPECT_TRUE(target->OnDropFiles(10, 10, files));
        // The yield lets the window handle whatever the drop left queued.
        YieldBriefly();
    }
    void Drop(const wxString& file) { Drop(wxArrayString(1, &file)); }

    std::vector<wxString> NecLabels()
    {
        std::vector<wxString> labels;
        // Column 0 labels of the NEC table in row order.
        wxGrid* grid = Get<ListaComandosIRNEC>().GetGrid();
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            labels.push_back(grid->GetCellValue(row, 0));
        return labels;
    }

    wxString casa, salon;
};

TEST_F(DesktopHabitsTest, AFileDroppedOnAnEmptyWindowOpens)
{
    Drop(casa);
    EXPECT_EQ(frame->GetCurrentFileName(), casa);
    EXPECT_EQ(NecLabels(), std::vector<wxString>{"TV"});
}

TEST_F(DesktopHabitsTest, AFileDroppedOnAnOpenProgramIsOpenedOrMergedAsTheUserChooses)
{
    const struct {
        const char* how;
        int answer; // Abrir, Mezclar, Cancelar
        wxString fileAfter;
        std::vector<wxString> labelsAfter;
    } cases[] = {
        {"Abrir", wxYES, salon, {"Radio"}},
        {"Mezclar", wxNO, casa, {"TV", "Radio"}},
        {"Cancelar", wxCANCEL, casa, {"TV"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from casa dropped on an empty window and ends with a new program, so
        // the cases do not affect each other.
        Drop(casa);
        ASSERT_EQ(frame->GetCurrentFileName(), casa);
        wxTEST_DIALOG(Drop(salon), ExpectMessageBox("Zentrola", DropQuestion("salon.zolp"), c.answer));
        EXPECT_EQ(frame->GetCurrentFileName(), c.fileAfter);
        EXPECT_EQ(NecLabels(), c.labelsAfter);
        SetAllModified(false); // a merge leaves changes; not kept here
        Command(wxID_NEW);
    }
}

TEST_F(DesktopHabitsTest, OpeningADroppedFileAsksAboutUnsavedChangesFirst)
{
    Drop(casa);
    // The label is edited and the table marked modified, so opening another file must ask about
    // the changes first.
    Get<ListaComandosIRNEC>().GetGrid()->SetCellValue(0, 0, "Tele");
    Get<ListaComandosIRNEC>().SetModified(true);
    wxTEST_DIALOG(Drop(salon), ExpectMessageBox("Zentrola", DropQuestion("salon.zolp"), wxYES),
                  ExpectMessageBox("ATENCION", kUnsavedQuestion, wxCANCEL));
    EXPECT_EQ(frame->GetCurrentFileName(), casa);
    EXPECT_EQ(NecLabels(), std::vector<wxString>{"Tele"});
}

TEST_F(DesktopHabitsTest, SeveralFilesDroppedAtOnceAreRefusedWithAWord)
{
    wxArrayString both;
    both.Add(casa);
    both.Add(salon);
    wxTEST_DIALOG(Drop(both), ExpectMessage("Suelte un solo archivo cada vez."));
    // Nothing is opened.
    EXPECT_EQ(frame->GetCurrentFileName(), wxString());
}

TEST_F(DesktopHabitsTest, RecentFilesAreListedNewestFirstAndKeptBetweenRuns)
{
    // casa, salon twice and the saved file make four opens of three distinct files.
    Drop(casa);
    wxTEST_DIALOG(Drop(salon), ExpectMessageBox("Zentrola", DropQuestion("salon.zolp"), wxYES));
    wxTEST_DIALOG(Drop(salon), ExpectMessageBox("Zentrola", DropQuestion("salon.zolp"), wxYES));
    const wxString saved = PathOf("guardado.zolp");
    // Saving under a name adds that file to the list, at the top.
    frame->SetCurrentFileName(saved);
    Command(wxID_SAVE);
    ASSERT_NE(frame->GetRecentFiles(), nullptr);
    EXPECT_EQ(frame->GetRecentFiles()->Count(), 3u) << "a file opened twice is listed once";
    // wxID_FILE1 holds the newest file.
    EXPECT_EQ(frame->GetRecentFiles()->FileOf(wxID_FILE1), saved);
    EXPECT_EQ(frame->GetRecentFiles()->FileOf(wxID_FILE2), salon);
    EXPECT_EQ(frame->GetRecentFiles()->FileOf(wxID_FILE3), casa);
    EXPECT_NE(frame->GetMenuBar()->FindItem(wxID_FILE3), nullptr) << "listed in the menu";

    // The next run lists them too, and a click opens one.
    CloseFrame();
    // The new window reads the list from the configuration written by the previous one.
    OpenFrame(wxString());
    EXPECT_EQ(frame->GetRecentFiles()->FileOf(wxID_FILE3), casa);
    Command(wxID_FILE3);
    EXPECT_EQ(frame->GetCurrentFileName(), casa);
    // Opening casa from the list moves it to the top.
    EXPECT_EQ(frame->GetRecentFiles()->FileOf(wxID_FILE1), casa);
}

TEST_F(DesktopHabitsTest, ARecentFileThatIsGoneIsReportedAndLeavesTheList)
{
    Drop(casa);
    Command(wxID_NEW);
    // The file is removed while it is still listed.
    std::filesystem::remove(folder / "casa.zolp");
    wxTEST_DIALOG(Command(wxID_FILE1),
                  ExpectMessage("El archivo ya no existe y se quita de la lista de archivos recientes:\n" +
                                (folder / "casa.zolp").string()));
    // The list is empty after the failed open.
    EXPECT_EQ(frame->GetRecentFiles()->Count(), 0u);
    EXPECT_EQ(frame->GetCurrentFileName(), wxString());
    CloseFrame();
    OpenFrame(wxString());
    EXPECT_EQ(frame->GetRecentFiles()->Count(), 0u) << "forgotten between runs as well";
}

// A second editor started with a file (as a double-click on it does) while
// this one runs: it hands the file over and ends; this window opens it.
TEST_F(DesktopHabitsTest, ASecondEditorHandsItsFileToTheRunningOne)
{
    // The first and second editors find each other through a folder given as XDG_RUNTIME_DIR.
    const wxString runtime = wxString::FromUTF8(folder.string());
    SingleInstance running(runtime);
    ASSERT_FALSE(running.AnotherIsRunning());
    // Files forwarded by another editor are opened by this window.
    ASSERT_TRUE(running.Serve([this](const wxString& file) { frame->OpenForwardedFile(file); }));

    wxExecuteEnv environment;
    wxGetEnvMap(&environment.env);
    // The second editor is given the same runtime folder, so it finds this one.
    environment.env[wxASCII_STR("XDG_RUNTIME_DIR")] = runtime;
    // Records the exit status once the process ends; wxProcess calls OnTerminate then.
    struct Ended : wxProcess {
        void OnTerminate(int, int status) override
        {
            exitCode = status;
            done = true;
        }
        bool done = false;
        int exitCode = -1;
    };
    auto* second = new Ended;
    const std::string casaPath(casa.utf8_str());
    // wxExecute takes a null-terminated argument array.
    const char* const arguments[] = {ZENTROLA_EDITOR_PATH, casaPath.c_str(), nullptr};
    ASSERT_NE(wxExecute(arguments, wxEXEC_ASYNC, second, &environment), 0);
    // Waits up to 20000 ms, since a whole second editor must start and forward the file.
    EXPECT_TRUE(YieldUntil([&] { return frame->GetCurrentFileName() == casa; }, 20000));
    EXPECT_EQ(NecLabels(), std::vector<wxString>{"TV"});
    EXPECT_TRUE(YieldUntil([&] { return second->done; }, 20000)) << "the second editor did not end";
    EXPECT_EQ(second->exitCode, 0);
    // Deleted here only if it ended; otherwise it is detached, and wxWidgets deletes it once the
    // process ends.
    if (second->done)
        delete second;
    else
        second->Detach();
}

} // namespace
