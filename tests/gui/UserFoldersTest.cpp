// The user's programs folder: the installed examples are copied into it on
// the first run only, as writable files, and never over a file of the user's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/UserFolders.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class UserFoldersTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = temp.Root();
        fs::create_directories(root / "Zentrola" / "ejemplos");
        Put(root / "Zentrola" / "ejemplos" / "ejemplo.zolp", "B1 0 1\r\r");
        Put(root / "Zentrola" / "ejemplos" / "salon.zolp", "B2 0 1\r\r");
        Put(root / "Zentrola" / "ejemplos" / "LEAME.txt", "no es un programa");
        for (const auto& entry : fs::directory_iterator(root / "Zentrola" / "ejemplos"))
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    static std::string Bytes(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    static wxString Wx(const fs::path& path) { return wxString::FromUTF8(path.string()); }

    TempFolder temp{"zentrola-folders"};
    fs::path root;
};

TEST_F(UserFoldersTest, TheInstalledExamplesAreFoundBesideTheProgramOrInItsShareFolder)
{
    EXPECT_EQ(InstalledExamplesFolder(Wx(root / "Zentrola" / "zentrola.exe")), Wx(root / "Zentrola" / "ejemplos"));

    fs::create_directories(root / "usr" / "bin");
    fs::create_directories(root / "usr" / "share" / "zentrola");
    EXPECT_EQ(InstalledExamplesFolder(Wx(root / "usr" / "bin" / "zentrola")), wxString()) << "no example there";
    Put(root / "usr" / "share" / "zentrola" / "ejemplo.zolp", "B1 0 1\r\r");
    EXPECT_EQ(InstalledExamplesFolder(Wx(root / "usr" / "bin" / "zentrola")), Wx(root / "usr" / "share" / "zentrola"));
}

TEST_F(UserFoldersTest, TheFirstRunCopiesTheExamplesAsTheUsersOwnFiles)
{
    const fs::path programs = root / "Documentos" / "Zentrola";
    const std::vector<wxString> copied = CopyExamplesOnFirstRun(Wx(root / "Zentrola" / "ejemplos"), Wx(programs));
    EXPECT_EQ(copied.size(), 2u);
    EXPECT_EQ(Bytes(programs / "ejemplo.zolp"), "B1 0 1\r\r");
    EXPECT_EQ(Bytes(programs / "salon.zolp"), "B2 0 1\r\r");
    EXPECT_FALSE(fs::exists(programs / "LEAME.txt"));
    const fs::perms mode = fs::status(programs / "ejemplo.zolp").permissions();
    EXPECT_NE(mode & fs::perms::owner_write, fs::perms::none) << "the copy can be saved";
}

TEST_F(UserFoldersTest, AFolderThatExistsIsLeftAlone)
{
    const fs::path programs = root / "Documentos" / "Zentrola";
    fs::create_directories(programs);
    Put(programs / "ejemplo.zolp", "B9 0 1\r\r"); // the user's own version
    EXPECT_TRUE(CopyExamplesOnFirstRun(Wx(root / "Zentrola" / "ejemplos"), Wx(programs)).empty());
    EXPECT_EQ(Bytes(programs / "ejemplo.zolp"), "B9 0 1\r\r");
    EXPECT_FALSE(fs::exists(programs / "salon.zolp")) << "an example the user deleted does not come back";
}

TEST_F(UserFoldersTest, WithoutInstalledExamplesNoFolderIsMade)
{
    const fs::path programs = root / "Documentos" / "Zentrola";
    EXPECT_TRUE(CopyExamplesOnFirstRun(wxString(), Wx(programs)).empty());
    EXPECT_TRUE(CopyExamplesOnFirstRun(Wx(root / "vacia"), Wx(programs)).empty());
    EXPECT_FALSE(fs::exists(programs));
}

} // namespace
