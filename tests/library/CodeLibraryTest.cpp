// The user's library: the starter library until a folder is indexed, the
// index file replaced whole, and the starter library shipped with the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "irformats/SourceText.h"
#include "library/CodeLibrary.h"
#include "library/LibraryErrors.h"
#include "tests/library/LibraryTestSupport.h"
#include "testing/TempFolder.h"

namespace {

using namespace librarytest;

// The starter folder shipped in the source tree, indexed in place by the last test.
const std::string kStarter = std::string(ZENTROLA_SOURCE_DIR) + "/library/starter";

// Each test gets a fresh temporary folder. "mios/TV" holds one readable NEC file and one
// unreadable file, and a separate starter folder holds one remote.
class CodeLibraryTest : public ::testing::Test {
protected:
    CodeLibraryTest()
    {
        std::filesystem::create_directories(folder.Path("mios/TV"));
        WriteFile(folder.Path("mios/TV/Marca Modelo.ir"), FlipperNec("Power", "04", "08"));
        // Not a code file, so indexing "mios" reports exactly one failure.
        WriteFile(folder.Path("mios/TV/roto.ir"), "nada\n");
        starter = folder.Path("inicial");
        std::filesystem::create_directories(starter);
        WriteFile(starter + "/Inicial.ir", FlipperNec("Mute", "04", "09"));
    }

    // Remote paths in index order, which is the order the tests compare.
    std::vector<std::string> Paths(CodeLibrary& library)
    {
        std::vector<std::string> paths;
        for (const LibraryRemote& remote : library.Index().remotes)
            paths.push_back(remote.path);
        return paths;
    }

    TempFolder folder;
    std::string starter;
};

TEST_F(CodeLibraryTest, StartsWithTheStarterLibraryAndKeepsItBesideIndexedFolders)
{
    // The folders above the index file do not exist yet, so the check below also shows the
    // constructor creates nothing.
    const std::string file = folder.Path("datos/zentrola/biblioteca.idx");
    {
        CodeLibrary library(file, starter);
        EXPECT_EQ(Paths(library), (std::vector<std::string>{"Inicial.ir"}));
        EXPECT_FALSE(std::filesystem::exists(file)) << "looking saves nothing";
        const std::vector<FolderIndexing> results = library.AddFolders({folder.Path("mios")});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].failures.size(), 1u);
        EXPECT_EQ(library.Search().Find("marca").size(), 1u) << "the search follows the new index";
    }
    // No starter is given here, so "Inicial.ir" can come only from the saved index file.
    CodeLibrary again(file, "");
    EXPECT_EQ(Paths(again), (std::vector<std::string>{"Inicial.ir", "TV/Marca Modelo.ir"}));

    // Indexing the folder again replaces its remotes instead of adding them twice.
    WriteFile(folder.Path("mios/TV/Otra.ir"), FlipperNec("Power", "05", "08"));
    // "TV/Marca Modelo.ir" must still appear only once after this second indexing.
    again.AddFolders({folder.Path("mios")});
    CodeLibrary third(file, "");
    EXPECT_EQ(Paths(third), (std::vector<std::string>{"Inicial.ir", "TV/Marca Modelo.ir", "TV/Otra.ir"}));
}

TEST_F(CodeLibraryTest, AnIndexThatCannotBeSavedLeavesTheOldOne)
{
    const std::string file = folder.Path("biblioteca.idx");
    // Indexing no folders still saves an index, one that holds only the starter remote.
    CodeLibrary(file, starter).AddFolders({});
    std::string before, after;
    ReadSourceFile(file, before);
    chmod(file.c_str(), 0444); // a file no one may write is never replaced
    CodeLibrary library(file, "");
    // The failed save must throw and leave the earlier bytes unchanged.
    EXPECT_THROW(library.AddFolders({folder.Path("mios")}), LibraryFileError);
    ReadSourceFile(file, after);
    EXPECT_EQ(after, before);
}

TEST_F(CodeLibraryTest, ADamagedIndexIsReportedNotReplacedByTheStarter)
{
    const std::string file = folder.Path("biblioteca.idx");
    WriteFile(file, "basura\n");
    // The constructor does not throw on the damaged file; the error surfaces at the first Index()
    // call.
    CodeLibrary library(file, starter);
    EXPECT_THROW(library.Index(), LibraryFileError);
}

// The 109 public remotes shipped with the program: real files no one here wrote.
TEST(StarterLibrary, EveryFileIsReadAndTheNecRemotesGiveTheirCodes)
{
    const FolderIndexing result = IndexFolder(kStarter);
    // The streamed message calls front() only when the expectation fails, that is when failures is
    // not empty.
    EXPECT_TRUE(result.failures.empty()) << result.failures.front().path << ": " << result.failures.front().reason;
    // These counts are fixed to the shipped starter folder and must change with it.
    EXPECT_EQ(result.filesRead, 109u);
    EXPECT_EQ(result.remotes.size(), 58u);
    std::size_t codes = 0;
    for (const LibraryRemote& remote : result.remotes)
        codes += remote.signals.size();
    EXPECT_GE(codes, 1091u);
}

} // namespace
