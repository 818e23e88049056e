// The index file's text, a folder indexed again, and reading a folder of
// code files into remotes.
#include <gtest/gtest.h>

#include <filesystem>

#include "library/FolderIndexing.h"
#include "library/LibraryErrors.h"
#include "tests/library/LibraryTestSupport.h"
#include "testing/TempFolder.h"

namespace {

using namespace librarytest;

TEST(LibraryIndexText, GivesBackEveryRemoteAndSignal)
{
    LibraryIndex index;
    index.remotes = {
        Remote("TVs/Samsung/UE40.ir", {Signal("Power", 0xE0E040BF), {"Vol\tup", 0x20DF40BF, RepeatStyle::WholeFrame}}),
        Remote("Vac\xEDo.ir", {}, "/otra"), Remote("TVs/LG.ir", {Signal("Mute", 0x20DF906F)})};
    const LibraryIndex back = ParseLibraryIndex(LibraryIndexText(index));
    ASSERT_EQ(back.remotes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.remotes[i].folder, index.remotes[i].folder);
        EXPECT_EQ(back.remotes[i].path, index.remotes[i].path);
        ASSERT_EQ(back.remotes[i].signals.size(), index.remotes[i].signals.size());
    }
    // A tab in a name cannot break the line it is kept in.
    EXPECT_EQ(back.remotes[0].signals[1].name, "Vol up");
    EXPECT_EQ(back.remotes[0].signals[1].code, 0x20DF40BFu);
    EXPECT_EQ(back.remotes[0].signals[1].repeat, RepeatStyle::WholeFrame);
    // The description is the path without ".ir".
    EXPECT_EQ(back.remotes[0].Description(), "TVs/Samsung/UE40");
    // Codes are counted over all remotes: 2 + 0 + 1.
    EXPECT_EQ(back.CodeCount(), 3u);
}

TEST(LibraryIndexText, DamagedTextIsRefusedWithItsLine)
{
    const std::string header = "ZENTROLA BIBLIOTECA 1\n";
    // Each case pairs a damaged text with the line its error must name.
    for (const auto& [text, line] : std::vector<std::pair<std::string, std::string>>{
             {"", "1"},
             {"otra cosa\n", "1"},
             {header + "S\t20DF10EF\tR\tPower\n", "2"}, // a signal before any remote
             {header + "F\t/a\nR\t1\tx.ir\n", "3"},     // a folder never named
             {header + "F\t/a\nR\t0\tx.ir\nS\t20DF10\tR\tPower\n", "4"},
             {header + "F\t/a\nR\t0\tx.ir\nS\t20DF10EF\tX\tPower\n", "4"}}) {
        try {
            ParseLibraryIndex(text);
            // Reached only when the damaged text parsed without throwing.
            ADD_FAILURE() << text;
        } catch (const LibraryFileError& error) {
            // The message must hold the line number followed by ")".
            EXPECT_NE(std::string(error.what()).find("l\xEDnea " + line + ")"), std::string::npos) << error.what();
        }
    }
}

TEST(LibraryIndex, AFolderIndexedAgainTakesThePlaceOfWhatItHad)
{
    LibraryIndex index;
    index.remotes = {Remote("a.ir", {}, "/uno"), Remote("b.ir", {}, "/dos"), Remote("c.ir", {}, "/uno"),
                     Remote("d.ir", {}, "/tres")};
    // a.ir and c.ir, both under /uno, leave, and only nuevo.ir takes their place.
    index.ReplaceFolder("/uno", {Remote("nuevo.ir", {}, "/uno")});
    // A folder the index never had is added at the end.
    index.ReplaceFolder("/cuatro", {Remote("e.ir", {}, "/cuatro")});
    std::vector<std::string> paths;
    for (const LibraryRemote& remote : index.remotes)
        paths.push_back(remote.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"nuevo.ir", "b.ir", "d.ir", "e.ir"}));
    // Ids are positions counted from 1, so 0 and any id past the four remotes find nothing.
    EXPECT_EQ(index.Find(1)->path, "nuevo.ir");
    EXPECT_EQ(index.Find(0), nullptr);
    EXPECT_EQ(index.Find(5), nullptr);
}

TEST(FolderIndexing, ReadsCodeFilesCountsTheRestAndListsFailures)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.Path("TVs/LG"));
    WriteFile(folder.Path("TVs/LG/LG 42LB.ir"), FlipperNec("Power", "04", "08"));
    WriteFile(folder.Path("TVs/Sony.ir"),
              "Filetype: IR signals file\nVersion: 1\n#\nname: Power\ntype: parsed\nprotocol: SIRC\n"
              "address: 01 00 00 00\ncommand: 15 00 00 00\n");
    WriteFile(folder.Path("TVs/roto.ir"),
              "esto no es un archivo de c\xF3"
              "digos\n");
    // Not a code file: it counts neither as read nor as a failure.
    WriteFile(folder.Path("README.md"), "# Colecci\xF3n\n");
    WriteFile(folder.Path("lircd.conf"),
              "begin remote\n name r\n bits 32\n flags SPACE_ENC\n header 9000 4500\n"
              " one 560 1690\n zero 560 560\n begin codes\n  power 0x20DF10EF\n"
              " end codes\nend remote\n");
    // The "." and ".." are resolved, and the folder is kept in canonical, '/' separated form.
    const FolderIndexing result = IndexFolder(folder.Root() + "/./TVs/..");
    EXPECT_EQ(result.folder, std::filesystem::canonical(folder.Root()).generic_string());
    EXPECT_TRUE(result.error.empty());
    ASSERT_EQ(result.remotes.size(), 2u);
    EXPECT_EQ(result.remotes[0].path, "TVs/LG/LG 42LB.ir");
    EXPECT_EQ(result.remotes[0].Description(), "TVs/LG/LG 42LB");
    ASSERT_EQ(result.remotes[0].signals.size(), 1u);
    // Address 04 and command 08 give bytes 04, FB, 08 and F7 (each value, then its inverse). Each
    // byte is bit-reversed: 04 becomes 20, FB becomes DF, 08 becomes 10, F7 becomes EF, giving
    // 0x20DF10EF.
    EXPECT_EQ(result.remotes[0].signals[0].code, 0x20DF10EFu);
    EXPECT_EQ(result.remotes[1].path, "lircd.conf");
    // Three files are read: the LG file, the Sony file and lircd.conf. The SIRC-only Sony file
    // yields no remote and is counted as without NEC.
    EXPECT_EQ(result.filesRead, 3u);
    EXPECT_EQ(result.withoutNec, 1u);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].path, "TVs/roto.ir");
    EXPECT_EQ(result.failures[0].reason, "formato no reconocido");

    // A missing folder is reported in error rather than thrown.
    EXPECT_FALSE(IndexFolder(folder.Path("no-existe")).error.empty());
}

} // namespace
