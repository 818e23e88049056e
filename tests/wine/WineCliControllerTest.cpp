// The Windows build of zentrola-cli, run under Wine, against simulated
// controllers running natively on pseudo-terminals that the Wine prefix maps
// to COM ports. What crosses the wire must be byte for byte what the Linux
// build sends and understands for the same program.
//
// Not covered under Wine, and so not tried here: the exclusive opening of a
// COM port (Wine lets a second program open it) and the search among the
// machine's real serial devices (Wine lists no device of the ports class).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "program/ProgramFile.h"
#include "sim/SimController.h"
#include "sim/WinePort.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/wine/WineSupport.h"

using clitest::CliResult;
using clitest::EveryKindProgram;
using clitest::ReadBytes;
using clitest::RunCli;
using clitest::SavedText;

using clitest::WriteBytes;
using winetest::ComLink;
using winetest::PrefixPath;
using winetest::RunWindowsCli;
using winetest::WindowsPath;
using winetest::WineAnnouncement;

namespace {

// Every byte value, twice: a raw code that only an untouched 8-bit line
// carries unchanged in both directions.
std::vector<unsigned char> EveryByteCode()
{
    std::vector<unsigned char> code;
    for (int round = 0; round < 2; ++round) {
        for (int byte = 0; byte < 256; ++byte)
            code.push_back(static_cast<unsigned char>(byte));
    }
    return code;
}

std::string Hex(const std::vector<unsigned char>& bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

ProgramLines ProgramWithEveryByte()
{
    ProgramLines lines = EveryKindProgram();
    lines.push_back("C7 " + Hex(EveryByteCode()));
    lines.push_back("XCL7|Todos los bytes");
    return lines;
}

std::unique_ptr<SimController> QuietSim()
{
    SimController::Options options;
    options.announce = false; // found by --port or by the announcement a test writes
    return std::make_unique<SimController>(options);
}

std::string Describe(const CliResult& result)
{
    return "status " + std::to_string(result.status) + "\nstdout:\n" + result.out + "\nstderr:\n" + result.err;
}

class WineCliControllerTest : public ::testing::Test {
protected:
    TempFolder files;
};

TEST_F(WineCliControllerTest, WriteSendsTheBytesTheLinuxBuildSends)
{
    const std::string program = files.Path("casa.zolp");
    WriteBytes(program, SavedText(ProgramWithEveryByte()));

    auto linuxSim = QuietSim();
    // The review finds that button 4 names a missing macro 7: both say so
    // first (status 1) and write all the same.
    const CliResult linuxRun = RunCli({"write", program, "--port", linuxSim->DevicePath()});
    ASSERT_EQ(linuxRun.err.rfind("Revisar programa encuentra 1 error:", 0), 0u) << Describe(linuxRun);
    ASSERT_EQ(linuxRun.err.find("Error escribiendo"), std::string::npos) << Describe(linuxRun);

    auto windowsSim = QuietSim();
    const ComLink com(21, windowsSim->DevicePath());
    const CliResult windowsRun = RunWindowsCli({"write", WindowsPath(program), "--port", com.Name()});
    ASSERT_EQ(windowsRun.status, linuxRun.status) << Describe(windowsRun);
    ASSERT_EQ(windowsRun.err.rfind("Revisar programa encuentra 1 error:", 0), 0u) << Describe(windowsRun);
    ASSERT_EQ(windowsRun.err.find("Error escribiendo"), std::string::npos) << Describe(windowsRun);

    EXPECT_EQ(windowsSim->BytesIn(), linuxSim->BytesIn());
    EXPECT_EQ(windowsSim->CommandsReceived(), linuxSim->CommandsReceived());
    EXPECT_EQ(windowsSim->RawCodes(), linuxSim->RawCodes());
    EXPECT_EQ(windowsSim->RawCodes().at("7"), EveryByteCode());
}

TEST_F(WineCliControllerTest, ReadGivesTheFileTheLinuxBuildGives)
{
    auto prepare = [](SimController& sim) {
        for (const std::string& line : ProgramLines{"B4 1 2 7", "N12 20DF10EF R 1", "C7", "S3 PWR  ON", "V1 9600",
                                                    "A12 20DF10EF", "R HABILITADO Y", "R PIN 4"}) {
            if (line != "C7")
                sim.Store(line);
        }
        sim.SetRawCode("7", EveryByteCode());
    };
    auto linuxSim = QuietSim();
    prepare(*linuxSim);
    const CliResult linuxRun = RunCli({"read", files.Path("linux.zolp"), "--port", linuxSim->DevicePath()});
    ASSERT_EQ(linuxRun.status, 0) << Describe(linuxRun);

    auto windowsSim = QuietSim();
    prepare(*windowsSim);
    const ComLink com(22, windowsSim->DevicePath());
    // A name outside every single-byte code page.
    const std::string windowsFile = files.Path(
        "le\xC3\xAD"
        "do \xE7\xA8\x8B.zolp");
    const CliResult windowsRun = RunWindowsCli({"read", WindowsPath(windowsFile), "--port", com.Name()});
    ASSERT_EQ(windowsRun.status, 0) << Describe(windowsRun);

    EXPECT_EQ(windowsSim->BytesIn(), linuxSim->BytesIn());
    EXPECT_EQ(ReadBytes(windowsFile), ReadBytes(files.Path("linux.zolp")));
    EXPECT_NE(ReadBytes(windowsFile).find("C7 " + Hex(EveryByteCode())), std::string::npos);
}

TEST_F(WineCliControllerTest, TestFindsTheControllerByItsAnnouncement)
{
    const std::string program = files.Path("casa.zolp");
    WriteBytes(program, SavedText(EveryKindProgram()));
    auto linuxSim = QuietSim();
    const CliResult linuxRun = RunCli({"test", program, "N12", "--port", linuxSim->DevicePath()});
    ASSERT_EQ(linuxRun.status, 0) << Describe(linuxRun);

    auto windowsSim = QuietSim();
    const WinePort com(PrefixPath(), "COM23", windowsSim->DevicePath(), "Mirvak VCP (simulated)");
    const CliResult ports = RunWindowsCli({"ports"});
    EXPECT_NE(ports.out.find(com.ComName() + "\tMirvak VCP (simulated)\tdisponible\tcontrolador (por su nombre)\r\n"),
              std::string::npos)
        << Describe(ports);

    const CliResult windowsRun = RunWindowsCli({"test", WindowsPath(program), "N12"});
    ASSERT_EQ(windowsRun.status, 0) << Describe(windowsRun);
    EXPECT_EQ(windowsSim->BytesIn(), linuxSim->BytesIn());
    EXPECT_EQ(windowsSim->CommandsReceived().back(), "T N12");
}

TEST_F(WineCliControllerTest, LearnGivesTheFileTheLinuxBuildGives)
{
    const std::string program = files.Path("casa.zolp");
    WriteBytes(program, SavedText(EveryKindProgram()));
    auto linuxSim = QuietSim();
    linuxSim->SetLearnedRawCode(EveryByteCode());
    const CliResult linuxRun =
        RunCli({"learn", program, "C3", files.Path("linux.zolp"), "--port", linuxSim->DevicePath()});
    ASSERT_EQ(linuxRun.status, 0) << Describe(linuxRun);

    auto windowsSim = QuietSim();
    windowsSim->SetLearnedRawCode(EveryByteCode());
    const ComLink com(25, windowsSim->DevicePath());
    const CliResult windowsRun = RunWindowsCli(
        {"learn", WindowsPath(program), "C3", WindowsPath(files.Path("windows.zolp")), "--port", com.Name()});
    ASSERT_EQ(windowsRun.status, 0) << Describe(windowsRun);

    EXPECT_EQ(windowsSim->BytesIn(), linuxSim->BytesIn());
    EXPECT_EQ(ReadBytes(files.Path("windows.zolp")), ReadBytes(files.Path("linux.zolp")));
    EXPECT_NE(ReadBytes(files.Path("windows.zolp")).find("C3 " + Hex(EveryByteCode())), std::string::npos);
}

// An announcement is believed only while its simulator runs and when it is
// the user's own; otherwise the controller is not found and nothing is sent.
TEST_F(WineCliControllerTest, StaleOrForeignAnnouncementsAreNotBelieved)
{
    const std::string program = files.Path("casa.zolp");
    WriteBytes(program, SavedText(EveryKindProgram()));
    auto sim = QuietSim();
    for (const bool foreign : {false, true}) {
        std::unique_ptr<ComLink> stale;
        std::unique_ptr<WineAnnouncement> unlocked;
        std::unique_ptr<WinePort> live;
        if (foreign) {
            live = std::make_unique<WinePort>(PrefixPath(), "COM24", sim->DevicePath(), "Mirvak VCP (simulated)");
            ASSERT_EQ(::chown(live->AnnouncementPath().c_str(), 65534, 65534), 0); // nobody's
        } else {
            stale = std::make_unique<ComLink>(24, sim->DevicePath());
            unlocked = std::make_unique<WineAnnouncement>(stale->Name(), /*alive=*/false);
        }
        const CliResult run = RunWindowsCli({"test", WindowsPath(program), "N12"});
        EXPECT_EQ(run.status, 1) << Describe(run);
        EXPECT_NE(run.err.find("hardware not found"), std::string::npos) << Describe(run);
        EXPECT_TRUE(sim->BytesIn().empty()) << (foreign ? "foreign" : "stale");
    }
}

// A COM port that is not there is told as absent, as on Linux, not as a port
// that cannot be used.
TEST_F(WineCliControllerTest, AnAbsentPortIsToldAsNoController)
{
    const std::string program = files.Path("casa.zolp");
    WriteBytes(program, SavedText(EveryKindProgram()));
    const CliResult run = RunWindowsCli({"test", WindowsPath(program), "N12", "--port", "COM98"});
    EXPECT_EQ(run.status, 1) << Describe(run);
    EXPECT_NE(run.err.find("no hay ning\u00fan controlador conectado"), std::string::npos) << Describe(run);
    EXPECT_EQ(run.err.find("no se puede usar el puerto"), std::string::npos) << Describe(run);
}

} // namespace
