// zentrola-sim --wine-prefix DIR --com COMn: the simulator maps COMn of a
// Wine prefix to its pseudo-terminal and announces it in the prefix user's
// folder, locked while it runs; both are gone once it ends. The prefix here
// is a folder laid out as Wine lays one out.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "sim/SimController.h"
#include "sim/SimulatorException.h"
#include "sim/WinePort.h"
#include "testing/TempFolder.h"

// Passed to posix_spawn so the simulator inherits this environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// A missing file yields an empty string, which the polling loop below relies on.
std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether some process holds the lock a running simulator keeps.
bool LivenessLockHeld(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000;
    lock.l_len = 1;
    const bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

class SimWinePortTest : public ::testing::Test {
protected:
    // A fake prefix with dosdevices, a Public user folder and one real user folder. The
    // announcement is expected under the real user's folder.
    void SetUp() override
    {
        fs::create_directories(Prefix() / "dosdevices");
        fs::create_directories(Prefix() / "drive_c" / "users" / "Public" / "AppData" / "Local");
        fs::create_directories(Local());
    }

    fs::path Prefix() const { return folder.Path("prefix"); }
    fs::path Local() const { return Prefix() / "drive_c" / "users" / "ana" / "AppData" / "Local"; }
    fs::path Ports() const { return Local() / "Zentrola" / "ports"; }

    // The error_code overload turns a missing ports folder into an empty list instead of an
    // exception.
    std::vector<fs::path> Announcements() const
    {
        std::vector<fs::path> files;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(Ports(), error))
            files.push_back(entry.path());
        return files;
    }

    TempFolder folder;
};

// Only COM or com followed by 1 to 255, with no leading zero and nothing after, gives a number;
// everything else gives 0.
TEST(ComNumberTest, OnlyComPortNamesCount)
{
    const struct {
        const char* text;
        int number;
    } cases[] = {{"COM5", 5}, {"com12", 12}, {"COM255", 255}, {"COM256", 0}, {"COM0", 0},   {"COM05", 0},
                 {"COM", 0},  {"COMX", 0},   {"LPT1", 0},     {"COM5:", 0},  {"COM1234", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ComNumber(c.text), c.number) << c.text;
}

TEST_F(SimWinePortTest, MapsThePortAndAnnouncesItWhileItLives)
{
    SimController::Options quiet;
    quiet.announce = false;
    SimController sim(quiet);
    const fs::path link = Prefix() / "dosdevices" / "com27";
    // A stale link already sits at com27, and the port must replace it.
    fs::create_symlink("/dev/null", link); // left by an earlier run
    {
        // The port lives only in this block, and its destruction must remove both the link and the
        // announcement.
        const WinePort port(Prefix().string(), "com27", sim.DevicePath(), "Mirvak VCP (simulado)");
        EXPECT_EQ(port.ComName(), "COM27");
        EXPECT_EQ(fs::read_symlink(link), sim.DevicePath());
        ASSERT_EQ(Announcements().size(), 1u);
        // The name is upper-cased from "com27". The line holds the name, the description and this
        // process's id, separated by tabs.
        EXPECT_EQ(ReadText(Announcements()[0]), "COM27\tMirvak VCP (simulado)\t" + std::to_string(getpid()) + "\n");
        // The ports folder must be open to its owner only, mode 0700.
        EXPECT_EQ(fs::status(Ports()).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    // symlink_status also sees a dangling link, so this proves the link itself is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_TRUE(Announcements().empty());
}

// Each refusal must throw and leave no announcement behind, and the regular file at com3 must
// survive unchanged.
TEST_F(SimWinePortTest, RefusesWhatIsNoPrefixOrNoPort)
{
    SimController::Options quiet;
    quiet.announce = false;
    SimController sim(quiet);
    const fs::path occupied = Prefix() / "dosdevices" / "com3";
    std::ofstream(occupied) << "not a link";
    const struct {
        const char* what;
        std::string prefix;
        const char* com;
    } cases[] = {
        {"not a COM port", Prefix().string(), "LPT1"},
        {"no prefix", folder.Path("nothing"), "COM4"},
        {"a file in the port's place", Prefix().string(), "COM3"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(WinePort(c.prefix, c.com, sim.DevicePath(), "Mirvak VCP"), SimulatorException) << c.what;
        EXPECT_TRUE(Announcements().empty()) << c.what;
    }
    EXPECT_EQ(ReadText(occupied), "not a link");
}

// The tool itself: started with the options, it names its device and port,
// and takes both away when it is stopped.
TEST_F(SimWinePortTest, ToolAnnouncesToThePrefixUntilStopped)
{
    const std::string out = folder.Path("out");
    std::vector<std::string> texts{ZENTROLA_SIM, "--wine-prefix", Prefix().string(), "--com", "COM28"};
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout goes to a file, which the test reads while the child runs.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, ZENTROLA_SIM, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    // The file is polled every 10 ms, for up to 20 s, until the COM line appears. The device path
    // is the first line.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadText(out).find("COM28\n") == std::string::npos && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string printed = ReadText(out);
    const std::string device = printed.substr(0, printed.find('\n'));
    // Exactly two lines, device then port, with nothing else printed.
    EXPECT_EQ(printed, device + "\nCOM28\n");
    const fs::path link = Prefix() / "dosdevices" / "com28";
    EXPECT_EQ(fs::read_symlink(link), device);
    ASSERT_EQ(Announcements().size(), 1u);
    EXPECT_EQ(ReadText(Announcements()[0]).substr(0, 6), "COM28\t");
    // The check runs from this process, which is separate from the simulator, so F_GETLK can see
    // the lock.
    EXPECT_TRUE(LivenessLockHeld(Announcements()[0]));

    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_TRUE(Announcements().empty());
}

} // namespace
