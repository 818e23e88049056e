// Ctrl+C given to the Windows build under Wine (Wine hands SIGINT to the
// console's control handlers): the port's owner and a save in progress are
// cleaned up as on Linux, and the status is the one a shell shows there.
//
// Not covered under Wine: that the port's settings are put back cannot be
// seen from the simulator's side, since Wine turns the port's settings into
// the pseudo-terminal's, which the simulator has already set the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "sim/SimController.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/wine/WineSupport.h"

using clitest::CliResult;
using clitest::EveryKindProgram;
using clitest::SavedText;
using clitest::WriteBytes;
using winetest::ComLink;
using winetest::RunningWindowsProgram;
using winetest::WaitUntil;
using winetest::WindowsPath;

namespace {

constexpr int kInterruptedStatus = 130; // 128 + SIGINT

std::vector<std::string> Listing(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WineInterruptTest, CtrlCDuringAWriteEndsTheToolAndSaysSo)
{
    SimController::Options options;
    options.announce = false;
    options.eraseDelayMs = 20000;
    SimController sim(options);
    const ComLink com(26, sim.DevicePath());
    TempFolder files;
    const std::string program = files.Path("casa.zolp");
    WriteBytes(program, SavedText(EveryKindProgram()));

    RunningWindowsProgram cli({ZENTROLA_WINDOWS_CLI, "write", WindowsPath(program), "--port", com.Name()});
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<std::string> commands = sim.CommandsReceived();
        return std::find(commands.begin(), commands.end(), "@") != commands.end();
    }));
    cli.Interrupt();
    const CliResult result = cli.Wait();

    EXPECT_EQ(result.status, kInterruptedStatus) << result.err;
    EXPECT_NE(result.err.find("zentrola-cli: interrumpido. El controlador puede haber quedado sin programa."),
              std::string::npos)
        << result.err;
}

// The copy being written holds the whole program, passwords included.
TEST(WineInterruptTest, CtrlCDuringASaveLeavesNoCopyBehind)
{
    TempFolder files;
    RunningWindowsProgram save({ZENTROLA_INTERRUPTED_SAVE, WindowsPath(files.Path("casa.zolp"))});
    ASSERT_TRUE(save.WaitForOutput("ready"));
    ASSERT_EQ(Listing(files.Path("")).size(), 1u) << "the copy being written";
    save.Interrupt();
    const CliResult result = save.Wait();

    EXPECT_EQ(result.status, kInterruptedStatus) << result.err;
    EXPECT_EQ(Listing(files.Path("")), std::vector<std::string>{});
}

} // namespace
