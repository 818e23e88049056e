/*
 * Tests the program file's text form and the saving of files. SplitProgramText turns text into its
 * non-empty lines and JoinProgramText builds the saved text. ReadProgramFile appends a file's
 * lines. WriteProgramFile replaces a file whole, leaving no other entry in the folder, and does so
 * only for a regular file or a new path. It keeps an existing file's mode and makes a new file
 * holding a network password private. The fixture gives each test a fresh temporary folder and
 * helpers to put bytes, read bytes, list entries and read a file's mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>

#include "program/AtomicFile.h"
#include "program/ProgramFile.h"
#include "testing/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// One input text and the lines it must split into; name becomes the suffix of the test name, so it
// may hold only letters, digits and underscores.
struct SplitCase {
    const char* name;
    std::string text;
    ProgramLines lines;
};

// Shown as the case's name in test names and failures.
void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

class SplitProgramTextTest : public ::testing::TestWithParam<SplitCase> {};

// Every line that has no characters at all is dropped, while lines of blanks are kept as they are.
TEST_P(SplitProgramTextTest, GivesTheNonEmptyLines)
{
    EXPECT_EQ(SplitProgramText(GetParam().text), GetParam().lines);
}

// CR, LF and CR LF each end one line. In "Mixed", the "\n\r" after D ends D and then an empty
// line, which is dropped. In "BlankLinesKept", lines of blanks and trailing blanks survive
// untouched.
INSTANTIATE_TEST_SUITE_P(LineEnds, SplitProgramTextTest,
                         ::testing::Values(SplitCase{"CarriageReturns", "A1 X\rB2 Y\r\r", {"A1 X", "B2 Y"}},
                                           SplitCase{"CrLf", "A1 X\r\nB2 Y\r\n\r\n", {"A1 X", "B2 Y"}},
                                           SplitCase{"LineFeeds", "A1 X\nB2 Y\n", {"A1 X", "B2 Y"}},
                                           SplitCase{"Mixed", "A\r\nB\nC\rD\n\rE", {"A", "B", "C", "D", "E"}},
                                           SplitCase{"LastLineWithoutEnd", "A\rB", {"A", "B"}},
                                           SplitCase{"EmptyLinesDropped", "\r\n\nA\r\r\n\n\rB\n\n", {"A", "B"}},
                                           SplitCase{"BlankLinesKept", "A\r  \r\t\rB ", {"A", "  ", "\t", "B "}},
                                           SplitCase{"Nothing", "", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each line is followed by CR, and one more CR ends the text, so an empty list gives "\r" alone,
// which splits back into no lines.
TEST(JoinProgramText, EachLineEndsInCrThenOneEmptyLine)
{
    EXPECT_EQ(JoinProgramText({"B1 0 1", "XBL1|Puerta"}), "B1 0 1\rXBL1|Puerta\r\r");
    EXPECT_EQ(JoinProgramText({}), "\r");
}

class ProgramFileTest : public ::testing::Test {
protected:
    // The folder is made when the fixture is built, before SetUp reads its root.
    TempFolder temp_{"zentrola-file"};
    void SetUp() override { folder_ = temp_.Root(); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void Put(const std::string& path, const std::string& bytes)
    {
        // The temporary stream writes and closes at the end of the statement, so the bytes are on
        // disk before the next line runs.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Sorted so that the listing compares equal to the fixed lists whatever order the directory
    // gives.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits. A failing stat is reported, and the zeroed struct then gives mode 0.
    static mode_t ModeOf(const std::string& path)
    {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_mode & 07777;
    }

    fs::path folder_;
};

// Every byte value except CR and LF, including 0 and the bytes above 127, must pass through both
// write and read unchanged, as must a line that is a single blank.
TEST_F(ProgramFileTest, EveryByteButLineEndsRoundTrips)
{
    std::string allBytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            allBytes += static_cast<char>(b);
    ASSERT_EQ(allBytes.size(), 254u);
    const ProgramLines lines = {"S1 " + allBytes, allBytes, " ", "XSL1|Ba\xF1o \xD1"};
    const std::string path = PathOf("todo.zolp");

    ASSERT_TRUE(WriteProgramFile(path, lines));
    EXPECT_EQ(Contents(path), JoinProgramText(lines));
    ProgramLines read;
    ASSERT_TRUE(ReadProgramFile(path, read));
    EXPECT_EQ(read, lines);
}

// The file uses CR LF ends and a blank line, and its lines are added after the line already in the
// list.
TEST_F(ProgramFileTest, ReadAppendsInFileOrder)
{
    const std::string path = PathOf("a.zolp");
    Put(path, "N1 20DF10EF R 1\r\n\r\nXNL1|TV\n");
    ProgramLines lines = {"A1 00FF00FF"};
    ASSERT_TRUE(ReadProgramFile(path, lines));
    EXPECT_EQ(lines, (ProgramLines{"A1 00FF00FF", "N1 20DF10EF R 1", "XNL1|TV"}));
}

// A missing file and a directory both make the read fail without touching the lines passed in.
TEST_F(ProgramFileTest, UnreadableFileLeavesLinesAlone)
{
    const ProgramLines before = {"B1 0 1"};
    for (const std::string& path : {PathOf("missing.zolp"), folder_.string()}) {
        ProgramLines lines = before;
        EXPECT_FALSE(ReadProgramFile(path, lines)) << path;
        EXPECT_EQ(lines, before) << path;
    }
}

// The new text is much shorter than the 10000 bytes there before, so any bytes left over from the
// earlier file would show; the folder listing also shows that nothing else was left beside it.
TEST_F(ProgramFileTest, ReplacesAnEarlierFileWhole)
{
    const std::string path = PathOf("p.zolp");
    Put(path, std::string(10000, 'x'));
    ASSERT_TRUE(WriteProgramFile(path, {"V1 9600"}));
    EXPECT_EQ(Contents(path), "V1 9600\r\r");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"p.zolp"});
}

// A path that names a directory, or whose parent folder does not exist, fails; the directory stays
// empty and nothing is created in the test folder.
TEST_F(ProgramFileTest, WriteFailsWhereNoFileCanBe)
{
    const std::string intoDirectory = PathOf("sub");
    fs::create_directory(intoDirectory);
    EXPECT_FALSE(WriteProgramFile(intoDirectory, {"V1 9600"}));
    EXPECT_TRUE(fs::is_directory(intoDirectory));
    EXPECT_TRUE(fs::is_empty(intoDirectory));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"sub"});

    EXPECT_FALSE(WriteProgramFile(PathOf("missing/p.zolp"), {"V1 9600"}));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"sub"});
}

// A write cut short (here by the file size limit, which also binds root)
// leaves the earlier file as it was and no temporary file behind.
TEST_F(ProgramFileTest, FailedWriteKeepsTheEarlierFile)
{
    const std::string path = PathOf("p.zolp");
    const std::string earlier = "B1 0 1\rXBL1|Puerta\r\r";
    Put(path, earlier);

    // The file size limit is set to 4096 bytes while 100 lines of 100 bytes need 100 × 101 + 1 =
    // 10101 bytes. SIGXFSZ is ignored, so going over the limit makes the write call fail instead
    // of ending the process. Both the limit and the handler are restored before the checks.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteProgramFile(path, ProgramLines(100, std::string(100, 'S')));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Contents(path), earlier);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"p.zolp"});
}

// A FIFO (or a link to one) is never replaced by a regular file, and no
// temporary file is made beside it.
TEST_F(ProgramFileTest, WriteRefusesWhatIsNotARegularFile)
{
    // The same checks run on the FIFO itself and on a link to it; a path that does not exist yet
    // is not reported as a non-regular file, so new files can be written.
    const std::string fifo = PathOf("tuberia");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink(fifo, PathOf("enlace"));
    for (const std::string& target : {fifo, PathOf("enlace")}) {
        SCOPED_TRACE(target);
        EXPECT_TRUE(IsNotRegularFile(target));
        EXPECT_FALSE(WriteProgramFile(target, {"V1 9600"}));
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"enlace", "tuberia"}));
    EXPECT_FALSE(IsNotRegularFile(PathOf("nuevo.zolp")));
}

// True only for a line that begins with "R WPA2 " and goes on to a value that is neither "-" nor
// only blanks. The line may be any line of the text, and it may be a last line without an end, as
// "-x" shows. The same words inside a serial record or a label do not count.
TEST(HoldsNetworkPassword, OnlyAPasswordLineWithAValue)
{
    const struct {
        std::string text;
        bool holds;
    } cases[] = {
        {"R WPA2 clave larga\r", true},
        {"B1 0 1\rR WPA2 x\r\r", true},
        {"R WPA2 -\r", false},
        {"R WPA2\r", false},
        {"R WPA2  \r", false},
        {"S1 R WPA2 clave\r", false},
        {"XSL1|R WPA2 clave\r", false},
        {"R SSID clave\r", false},
        {"R WPA2 -x", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoldsNetworkPassword(c.text), c.holds) << c.text;
}

// The umask is fixed at 022 so the expected modes do not depend on the environment. A password
// gives 0600 despite that mask.
TEST_F(ProgramFileTest, NewFileWithAPasswordIsPrivate)
{
    const mode_t savedMask = ::umask(022);
    const bool written = WriteProgramFile(PathOf("new.zolp"), {"R WPA2 clave"});
    ::umask(savedMask);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(PathOf("new.zolp")), 0600u);
}

// Without a password the usual 0666 is reduced by the 022 mask to 0644.
TEST_F(ProgramFileTest, NewFileGetsTheUsualMode)
{
    const mode_t savedMask = ::umask(022);
    const bool written = WriteProgramFile(PathOf("new.zolp"), {"V1 9600"});
    ::umask(savedMask);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(PathOf("new.zolp")), 0644u);
}

// Each mode is set on an existing file before the save, and the saved file must come out with that
// mode and the new text.
TEST_F(ProgramFileTest, ExistingFileKeepsItsMode)
{
    for (const mode_t mode : {mode_t{0640}, mode_t{0600}, mode_t{0664}}) {
        const std::string path = PathOf("old.zolp");
        Put(path, "V1 9600\r\r");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(WriteProgramFile(path, {"V1 19200"}));
        EXPECT_EQ(ModeOf(path), mode);
        EXPECT_EQ(Contents(path), "V1 19200\r\r");
    }
}

} // namespace
