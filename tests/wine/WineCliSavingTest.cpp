// Saving by the Windows build under Wine, where the folders are Linux ones:
// a symbolic link is written through (the file it leads to is replaced, the
// link stays) and a read-only file is not replaced, as by the Linux build.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/cli/CliTestSupport.h"
#include "tests/wine/WineSupport.h"

using clitest::CliResult;
using clitest::EveryKindProgram;
using clitest::ReadBytes;
using clitest::RunCli;
using clitest::SavedText;
using clitest::WriteBytes;
using winetest::RunWindowsCli;
using winetest::WindowsPath;

namespace {

const char kOld[] = "V1 9600\r\r";

class WineCliSavingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBytes(source, SavedText(EveryKindProgram()));
        ASSERT_EQ(RunCli({"normalize", source, files.Path("linux.zolp")}).status, 0);
    }

    TempFolder files;
    const std::string source = files.Path("origen.zolp");
};

TEST_F(WineCliSavingTest, ALinkIsWrittenThroughAndStays)
{
    ASSERT_EQ(::mkdir(files.Path("otra").c_str(), 0700), 0);
    const std::string real = files.Path("otra/real.zolp");
    WriteBytes(real, kOld);
    const std::string link = files.Path("enlace.zolp");
    ASSERT_EQ(::symlink("otra/real.zolp", link.c_str()), 0);

    const CliResult run = RunWindowsCli({"normalize", WindowsPath(source), WindowsPath(link)});
    ASSERT_EQ(run.status, 0) << run.err;

    struct stat status;
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link was replaced by a file";
    EXPECT_EQ(ReadBytes(real), ReadBytes(files.Path("linux.zolp")));
}

TEST_F(WineCliSavingTest, AReadOnlyFileIsNotReplaced)
{
    const std::string target = files.Path("fijo.zolp");
    WriteBytes(target, kOld);
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);

    const CliResult run = RunWindowsCli({"normalize", WindowsPath(source), WindowsPath(target)});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("solo lectura"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(target), kOld);
}

} // namespace
