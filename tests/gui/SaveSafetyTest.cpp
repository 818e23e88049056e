// Save and the file on disk: a file changed by someone else since it was
// opened is not overwritten without asking, a read-only file is never
// replaced, and a save that fails says why and offers "Guardar como".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include <wx/filename.h>

#include "app/FileCommands.h"
#include "app/FileSystemName.h"
#include "app/MyApp.h"
#include "app/StartupArguments.h"
#include "app/UserFolders.h"
#include "app/UnexpectedFailure.h"
#include "program/ProgramFile.h"
#include "tests/gui/EditorFixture.h"

namespace {

const std::string kChangedQuestion =
    "El archivo cambi\xF3 en el disco despu\xE9s de abrirlo o guardarlo. \xBF"
    "Desea reemplazarlo?";

class SaveSafetyTest : public EditorTest {
protected:
    std::string Bytes(const std::string& name) const
    {
        std::ifstream file(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    void Put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The file opened as the start-up file, then one row changed.
    void OpenAndEdit(const std::string& name)
    {
        const wxString path = WriteFile(name, {"B1 0 1", "XBL1|Luz"});
        CloseFrame();
        OpenFrame(path);
        LoadAllFromProgram({"B2 0 1"});
        SetAllModified(true);
    }
};

TEST_F(SaveSafetyTest, FileChangedOnDiskIsReplacedOnlyWhenTheUserSaysSo)
{
    OpenAndEdit("casa.zolp");
    const std::string theirs = "N7 20DF10EF R 1\rXNL7|De otro\r\r";
    Put("casa.zolp", theirs);

    wxTEST_DIALOG(Command(wxID_SAVE), ExpectMessageBox("ATENCION", kChangedQuestion, wxNO));
    EXPECT_EQ(Bytes("casa.zolp"), theirs);
    EXPECT_TRUE(AnyModified());

    wxTEST_DIALOG(Command(wxID_SAVE), ExpectMessageBox("ATENCION", kChangedQuestion, wxYES));
    EXPECT_EQ(Bytes("casa.zolp"), JoinProgramText(CollectProgramLines(false)));
    EXPECT_FALSE(AnyModified());

    // Saved by us: the next save asks nothing.
    SetAllModified(true);
    Command(wxID_SAVE);
    EXPECT_FALSE(AnyModified());
}

// The question after a failed save: the file, why, and the way out.
std::string SaveFailedQuestion(const wxString& path, WriteCause cause)
{
    return std::string(kSaveFailedLead) + "\n" + std::string(path.utf8_str()) + "\n" + WriteFailureText({cause, 0}) +
           "\n\n" + kSaveElsewhereHint;
}

// Expects the save dialog proposing this folder and name, then picks `chosen`.
class ExpectSaveProposal : public wxExpectModalBase<wxFileDialog, ExpectSaveProposal> {
public:
    ExpectSaveProposal(const wxString& proposed, const wxString& chosen) : proposed(proposed), chosen(chosen) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        const wxFileName expected(proposed);
        EXPECT_EQ(dialog->GetDirectory(), expected.GetPath());
        EXPECT_EQ(dialog->GetFilename(), expected.GetFullName());
        dialog->SetPath(chosen);
        EXPECT_TRUE(YieldUntil([&] { return dialog->GetPath() == chosen; }));
        return wxID_OK;
    }

private:
    wxString proposed;
    wxString chosen;
};

TEST_F(SaveSafetyTest, AFailedSaveNamesTheFileAndWhyAndOffersSaveAs)
{
    const std::filesystem::path programs(std::string(ProgramsFolderOverride().utf8_str()));
    std::filesystem::create_directories(programs);
    // Each case spoils the open file's place and gives the path saved to.
    const struct {
        const char* how;
        WriteCause cause;
        std::function<wxString()> spoil;
    } cases[] = {
        {"read-only file", WriteCause::ReadOnlyFile,
         [this] {
             EXPECT_EQ(::chmod((folder / "casa.zolp").c_str(), 0444), 0);
             return PathOf("casa.zolp");
         }},
        {"folder missing", WriteCause::FolderMissing,
         [this] {
             frame->SetCurrentFileName(PathOf("no-existe/casa.zolp"));
             return PathOf("no-existe/casa.zolp");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        OpenAndEdit("casa.zolp");
        const std::string before = Bytes("casa.zolp");
        const wxString path = c.spoil();

        // Cancelar: nothing written, the changes still unsaved.
        wxTEST_DIALOG(Command(wxID_SAVE), ExpectMessageBox("Zentrola", SaveFailedQuestion(path, c.cause), wxNO));
        EXPECT_EQ(Bytes("casa.zolp"), before);
        EXPECT_TRUE(AnyModified());

        // Guardar como: the same name proposed where the user may write.
        const wxString elsewhere = wxString::FromUTF8((programs / "casa.zolp").string());
        wxTEST_DIALOG(Command(wxID_SAVE), ExpectMessageBox("Zentrola", SaveFailedQuestion(path, c.cause), wxYES),
                      ExpectSaveProposal(elsewhere, elsewhere));
        EXPECT_EQ(Bytes("casa.zolp"), before);
        EXPECT_EQ(frame->GetCurrentFileName(), elsewhere);
        EXPECT_FALSE(AnyModified());
        EXPECT_EQ(Bytes("Documentos/Zentrola/casa.zolp"), JoinProgramText(CollectProgramLines(false)));

        std::filesystem::remove(programs / "casa.zolp");
        std::filesystem::remove(folder / "casa.zolp");
    }
}

TEST_F(SaveSafetyTest, SaveAsProposesTheOpenFileOrTheProgramsFolder)
{
    const std::filesystem::path programs(std::string(ProgramsFolderOverride().utf8_str()));
    std::filesystem::create_directories(programs);
    const wxString fresh = wxString::FromUTF8((programs / "nuevo.zolp").string());
    wxTEST_DIALOG(Command(wxID_SAVEAS), ExpectSaveProposal(wxString::FromUTF8(programs.string() + "/"), fresh));
    EXPECT_EQ(frame->GetCurrentFileName(), fresh);

    OpenAndEdit("casa.zolp");
    const wxString copy = PathOf("otra.zolp");
    wxTEST_DIALOG(Command(wxID_SAVEAS), ExpectSaveProposal(PathOf("casa.zolp"), copy));
    EXPECT_EQ(frame->GetCurrentFileName(), copy);
}

// A file name written in Latin-1, under a UTF-8 locale: the toolkit would
// drop the argument; the bytes reach the file system unchanged.
using StartupNameTest = EditorTest;

TEST_F(StartupNameTest, NameThatIsNotUtf8OpensTheFileOrSaysItCannot)
{
    const std::string raw = (folder / "Habitaci\xF3n.zolp").string();
    const ProgramLines program = {"B1 0 1", "XBL1|Luz"};
    ASSERT_TRUE(WriteProgramFile(raw, program));
    const wxString name = StartupFileName(std::vector<std::string>{"zentrola", raw});
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(FileSystemName(name), raw);

    CloseFrame();
    OpenFrame(name);
    const ProgramLines opened = CollectProgramLines(false);
    ASSERT_GE(opened.size(), 2u);
    EXPECT_EQ(ProgramLines(opened.begin(), opened.begin() + 2), program);

    std::filesystem::remove(raw);
    CloseFrame();
    wxTEST_DIALOG(OpenFrame(name), ExpectMessage(kFileReadError));
}

TEST(StartupArgumentsTest, TheToolkitGetsOnlyValidTextTheProgramEveryByte)
{
    std::string program = "zentrola", latin = "Habitaci\xF3n.zolp", utf8 = "Habitaci\xC3\xB3n.zolp";
    char* argv[] = {program.data(), latin.data(), utf8.data()};
    const std::vector<char*> forToolkit = KeepStartupArguments(3, argv);
    EXPECT_EQ(forToolkit, (std::vector<char*>{argv[0], argv[2], nullptr}));
    EXPECT_EQ(StartupArguments(), (std::vector<std::string>{program, latin, utf8}));
}

// A failure nothing else caught is told in Spanish, with a rescue copy of
// the open program (unsaved changes included) beside its file.
TEST_F(SaveSafetyTest, AnUnexpectedFailureSavesARescueCopyAndSaysWhere)
{
    OpenAndEdit("casa.zolp");
    const std::string rescue = (folder / "casa.rescate.zolp").string();
    try {
        throw std::runtime_error("prueba");
    } catch (...) {
        wxTEST_DIALOG(ReportUnexpectedFailure(CurrentExceptionText()),
                      ExpectMessage("Zentrola encontr\xF3 un error inesperado: prueba\n"
                                    "Se guard\xF3 una copia del programa abierto en:\n" +
                                    rescue));
    }
    EXPECT_EQ(Bytes("casa.rescate.zolp"), JoinProgramText(CollectProgramLines(false)));
    EXPECT_NE(Bytes("casa.rescate.zolp").find("B2 0 1"), std::string::npos);
    EXPECT_NE(Bytes("casa.zolp").find("B1 0 1"), std::string::npos) << "the file itself is untouched";
}

} // namespace
