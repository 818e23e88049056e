// What a save does to the file it replaces and to the folder it writes in,
// and which files a program may be read from: the copy being written is
// private, links are written through, owner, group and mode stay, read-only
// files are left alone, and only regular files are read.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "link/TerminationCleanup.h"
#include "program/AtomicFile.h"
#include "program/ProgramFile.h"

namespace fs = std::filesystem;

namespace {

const ProgramLines kProgram = {"R WPA2 secreto", "B1 0 1"};

class FileIdentityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/zentrola-identity-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
    }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static struct stat StatusOf(const std::string& path)
    {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        return status;
    }
    // The one file in the folder whose name holds ".tmp".
    std::string TempFile() const
    {
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().find(".tmp") != std::string::npos)
                return entry.path();
        return {};
    }

    fs::path folder_;
};

TEST_F(FileIdentityTest, CopyBeingWrittenIsPrivateAndGoneWhenAbandoned)
{
    const mode_t savedMask = ::umask(0); // the most open umask there is
    {
        AtomicFile file(PathOf("casa.zolp"));
        ASSERT_TRUE(file.IsOpen());
        ASSERT_TRUE(file.Write("R WPA2 secreto\r"));
        const std::string temp = TempFile();
        ASSERT_FALSE(temp.empty());
        EXPECT_EQ(StatusOf(temp).st_mode & 07777, 0600u);
    }
    ::umask(savedMask);
    EXPECT_TRUE(TempFile().empty());
    EXPECT_FALSE(fs::exists(PathOf("casa.zolp")));
}

TEST_F(FileIdentityTest, SaveEndedBySignalLeavesNoCopyBehind)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstallTerminationCleanup();
        AtomicFile file(PathOf("casa.zolp"));
        if (!file.Write("R WPA2 secreto\r"))
            ::_exit(1);
        ::raise(SIGTERM);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_TRUE(TempFile().empty());
}

TEST_F(FileIdentityTest, NewFileGetsTheUsualModeOnlyWhenComplete)
{
    // A program without a network password; one with it stays private.
    const mode_t savedMask = ::umask(027);
    const bool written = WriteProgramFile(PathOf("nuevo.zolp"), {"R WPA2 -", "B1 0 1"});
    const bool secret = WriteProgramFile(PathOf("secreto.zolp"), kProgram);
    ::umask(savedMask);
    ASSERT_TRUE(written && secret);
    EXPECT_EQ(StatusOf(PathOf("nuevo.zolp")).st_mode & 07777, 0640u);
    EXPECT_EQ(StatusOf(PathOf("secreto.zolp")).st_mode & 07777, 0600u);
}

TEST_F(FileIdentityTest, SymbolicLinksAreWrittenThrough)
{
    fs::create_directory(folder_ / "real");
    Put(PathOf("real/casa.zolp"), "B9 0 0\r");
    fs::create_symlink("real/casa.zolp", folder_ / "enlace.zolp");      // relative
    fs::create_symlink(folder_ / "enlace.zolp", folder_ / "otro.zolp"); // a link to a link

    ASSERT_TRUE(WriteProgramFile(PathOf("otro.zolp"), kProgram));

    EXPECT_TRUE(S_ISLNK(StatusOf(PathOf("otro.zolp")).st_mode));
    EXPECT_TRUE(S_ISLNK(StatusOf(PathOf("enlace.zolp")).st_mode));
    EXPECT_EQ(Contents(PathOf("real/casa.zolp")), JoinProgramText(kProgram));
    EXPECT_TRUE(TempFile().empty());
}

TEST_F(FileIdentityTest, ReadOnlyFileIsNotReplaced)
{
    const std::string path = PathOf("fijo.zolp");
    Put(path, "B9 0 0\r");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    EXPECT_TRUE(IsReadOnlyFile(path));
    EXPECT_FALSE(WriteProgramFile(path, kProgram));
    EXPECT_EQ(Contents(path), "B9 0 0\r");
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0444u);
    EXPECT_TRUE(TempFile().empty());

    EXPECT_FALSE(IsReadOnlyFile(PathOf("no-existe.zolp")));
    Put(PathOf("libre.zolp"), "");
    EXPECT_FALSE(IsReadOnlyFile(PathOf("libre.zolp")));
}

// Root saving another user's file must leave it that user's: otherwise its
// owner could no longer open it.
TEST_F(FileIdentityTest, OwnerGroupAndModeStay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const std::string path = PathOf("ajeno.zolp");
    Put(path, "B9 0 0\r");
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ASSERT_TRUE(WriteProgramFile(path, kProgram));

    const struct stat status = StatusOf(path);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Contents(path), JoinProgramText(kProgram));
}

// Reads on a thread, so that a read that blocks fails the test instead of
// hanging it; the FIFO's writer side releases a blocked reader afterwards.
TEST_F(FileIdentityTest, OnlyRegularFilesAreRead)
{
    const std::string fifo = PathOf("tubo.zolp");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder_ / "carpeta.zolp");
    for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null"), PathOf("carpeta.zolp")}) {
        SCOPED_TRACE(path);
        ProgramLines lines = {"kept"};
        auto read = std::async(std::launch::async, [&] { return ReadProgramFile(path, lines); });
        if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            ADD_FAILURE() << "the read did not return";
            read.wait();
            continue;
        }
        EXPECT_FALSE(read.get());
        EXPECT_EQ(lines, ProgramLines{"kept"});
    }
}

} // namespace
