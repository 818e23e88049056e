// The Windows editor under Wine, on the display, against a simulated
// controller offered to the prefix as zentrola-sim --wine-prefix offers it:
// with no port given the editor finds the controller by its name, writes the
// open program into it and reads it back. The editor is driven through its
// menus with the keyboard; every step waits for what it causes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "program/ProgramFile.h"
#include "sim/SimController.h"
#include "sim/WinePort.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/wine/WineSupport.h"

using clitest::CliResult;
using clitest::EveryKindProgram;
using clitest::RunProgram;
using clitest::WithoutLabels;
using winetest::PrefixPath;
using winetest::RunningWindowsProgram;
using winetest::WaitUntil;
using winetest::WindowsPath;

namespace {

std::string Xdotool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "/usr/bin/xdotool");
    return RunProgram(arguments).out;
}

// The first shown window whose title matches the pattern; empty when none is.
std::string ShownWindow(const std::string& pattern)
{
    const std::string found = Xdotool({"search", "--onlyvisible", "--name", pattern});
    return found.substr(0, found.find('\n'));
}

// Gives the window the keyboard and presses the keys one after the other.
void Press(const std::string& window, const std::vector<std::string>& keys)
{
    Xdotool({"windowfocus", "--sync", window});
    for (const std::string& key : keys) {
        Xdotool({"key", "--clearmodifiers", key});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// Waits for a window, then gives it the keys.
bool Answer(const std::string& pattern, const std::vector<std::string>& keys)
{
    std::string window;
    if (!WaitUntil([&] { return !(window = ShownWindow(pattern)).empty(); }))
        return false;
    Press(window, keys);
    return true;
}

bool SameNonLabelLines(const std::string& file, const ProgramLines& expected)
{
    ProgramLines lines;
    return ReadProgramFile(file, lines) && WithoutLabels(lines) == expected;
}

TEST(WineEditorTest, FindsTheSimulatorByItsNameWritesAndReadsTheProgram)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display (xvfb-run)";
    TempFolder files;
    const ProgramLines program = EveryKindProgram();
    const std::string opened = files.Path("casa.zolp");
    ASSERT_TRUE(WriteProgramFile(opened, program));
    const ProgramLines expected = WithoutLabels(program);

    SimController::Options quiet;
    quiet.announce = false;
    SimController sim(quiet);
    const WinePort port(PrefixPath(), "COM29", sim.DevicePath(), "Mirvak VCP (simulated)");
    RunningWindowsProgram editor({ZENTROLA_WINDOWS_EDITOR, WindowsPath(opened)});

    // Archivo > Grabar en el controlador, counted up from Salir (its
    // letter, G, is Guardar's too), then Sí.
    ASSERT_TRUE(Answer("^casa.zolp - Zentrola$", {"alt+a", "Up", "Up", "Up", "Up", "Up", "Return"}))
        << "no editor window";
    ASSERT_TRUE(Answer("^Grabar en el controlador$", {"alt+s"})) << "no question before the write";
    // The wireless switch is the write's last command; the progress window
    // ("Zentrola") goes once the work has ended.
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<std::string> commands = sim.CommandsReceived();
        return !commands.empty() && commands.back() == "R HABILITADO Y" && ShownWindow("^Zentrola$").empty();
    })) << "the program never reached the simulator";
    EXPECT_EQ(sim.Stored('N'), std::vector<std::string>{"N12 20DF10EF R 1"});
    EXPECT_EQ(sim.RawCodes().count("3"), 1u);

    // Archivo > Recuperar desde el controlador, then save what was read.
    sim.ClearRecording();
    ASSERT_TRUE(Answer("^casa.zolp - Zentrola$", {"alt+a", "r"}));
    const std::string untitled = "^Sin t.+tulo - Zentrola$";
    ASSERT_TRUE(WaitUntil([&] { return !ShownWindow(untitled).empty() && ShownWindow("^Zentrola$").empty(); }))
        << "the program read never replaced the open one";
    EXPECT_FALSE(sim.CommandsReceived().empty()) << "read from somewhere else";
    ASSERT_TRUE(Answer(untitled, {"ctrl+s"}));
    const std::string saved = files.Path("leido.zolp");
    ASSERT_TRUE(Answer("^Seleccione el archivo$", {"ctrl+a"})) << "no save dialog";
    Xdotool({"type", "--delay", "20", WindowsPath(saved)});
    Xdotool({"key", "--clearmodifiers", "Return"});
    EXPECT_TRUE(WaitUntil([&] { return SameNonLabelLines(saved, expected); }))
        << "the program read and saved is not the one written";
}

} // namespace
