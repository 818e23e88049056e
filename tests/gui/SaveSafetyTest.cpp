// Save and the file on disk: a file changed by someone else since it was
// opened is not overwritten without asking, and a read-only file is never
// replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "program/ProgramFile.h"
#include "tests/gui/EditorFixture.h"

namespace {

const std::string kChangedQuestion =
    "El archivo cambi\xF3 en el disco despu\xE9s de abrirlo o guardarlo. \xBF" "Desea reemplazarlo?";

class SaveSafetyTest : public EditorTest {
protected:
    std::string Bytes(const std::string& name) const {
        std::ifstream file(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The file opened as the start-up file, then one row changed.
    void OpenAndEdit(const std::string& name) {
        const wxString path = WriteFile(name, {"B1 0 1", "XBL1|Luz"});
        CloseFrame();
        OpenFrame(path);
        LoadAllFromProgram({"B2 0 1"});
        SetAllModified(true);
    }
};

TEST_F(SaveSafetyTest, FileChangedOnDiskIsReplacedOnlyWhenTheUserSaysSo) {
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

TEST_F(SaveSafetyTest, ReadOnlyFileIsNotReplaced) {
    OpenAndEdit("fijo.zolp");
    const std::string before = Bytes("fijo.zolp");
    ASSERT_EQ(::chmod((folder / "fijo.zolp").c_str(), 0444), 0);

    wxTEST_DIALOG(Command(wxID_SAVE), ExpectMessage(kReadOnlyFileMessage));
    EXPECT_EQ(Bytes("fijo.zolp"), before);
    EXPECT_TRUE(AnyModified());
}

}  // namespace
