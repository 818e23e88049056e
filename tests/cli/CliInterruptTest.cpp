// The tool interrupted while it holds the controller's port, and the tool
// facing a device that never stops talking.
#include "tests/cli/CliTestSupport.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "sim/SimController.h"
#include "tests/link/HostilePeer.h"

namespace clitest {
namespace {

// The tool running in the background, its stderr collected when it ends.
class RunningCli {
public:
    explicit RunningCli(const std::vector<std::string>& arguments)
    {
        int errPipe[2];
        if (pipe(errPipe) != 0)
            return;
        child = fork();
        if (child == 0) {
            dup2(errPipe[1], STDERR_FILENO);
            close(errPipe[0]);
            close(errPipe[1]);
            std::vector<std::string> all = {ZENTROLA_CLI};
            all.insert(all.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (std::string& each : all)
                argv.push_back(each.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(errPipe[1]);
        errFd = errPipe[0];
    }
    ~RunningCli()
    {
        if (child > 0 && !reaped) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        if (errFd >= 0)
            close(errFd);
    }

    void Signal(int number) const { kill(child, number); }

    // The wait status; stderr is in Err() afterwards.
    int Wait()
    {
        char buffer[4096];
        for (ssize_t got; errFd >= 0 && (got = read(errFd, buffer, sizeof buffer)) > 0;)
            err.append(buffer, static_cast<std::size_t>(got));
        int status = 0;
        waitpid(child, &status, 0);
        reaped = true;
        return status;
    }
    const std::string& Err() const { return err; }

    // Reads stderr up to its n-th line end, then stops listening (as
    // `| head -n` does): the tool's next line meets a closed pipe.
    void HangUpAfterLines(int n)
    {
        char byte = 0;
        while (n > 0 && read(errFd, &byte, 1) == 1) {
            err += byte;
            n -= byte == '\n' ? 1 : 0;
        }
        close(errFd);
        errFd = -1;
    }

private:
    pid_t child = -1;
    int errFd = -1;
    bool reaped = false;
    std::string err;
};

bool WaitFor(const std::function<bool()>& done)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool Received(const SimController& sim, const std::string& command)
{
    const std::vector<std::string> commands = sim.CommandsReceived();
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

void ExpectPortReleased(const SimController& sim)
{
    const int device = open(sim.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(device, 0);
    int exclusive = -1;
    EXPECT_EQ(ioctl(device, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0) << "the port stayed exclusive";
    close(device);
}

// Otherwise the port stays locked for other users for as long as anyone
// (here the controller's own end) keeps the device open.
TEST(CliInterruptTest, InterruptedWriteReleasesThePortAndSaysSo)
{
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signalNumber);
        SimController::Options options;
        options.announce = false;
        options.eraseDelayMs = 20000;
        SimController sim(options);
        TempFolder folder;
        const std::string program = folder.Path("casa.zolp");
        WriteBytes(program, SavedText(EveryKindProgram()));

        RunningCli cli({"write", program, "--port", sim.DevicePath()});
        ASSERT_TRUE(WaitFor([&] { return Received(sim, "@"); }));
        cli.Signal(signalNumber);
        const int status = cli.Wait();

        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 128 + signalNumber);
        EXPECT_NE(cli.Err().find("zentrola-cli: interrumpido. El controlador puede haber quedado sin programa.\n"),
                  std::string::npos)
            << cli.Err();
        ExpectPortReleased(sim);
    }
}

// `zentrola-cli write F 2>&1 | head -3`: the reader goes while the lines are
// sent; the tool stops there as if interrupted instead of dying silently.
TEST(CliInterruptTest, ClosedPipeEndsTheWriteLikeAnInterruption)
{
    SimController::Options options;
    options.announce = false;
    SimController sim(options);
    TempFolder folder;
    const std::string program = folder.Path("casa.zolp");
    WriteBytes(program, SavedText(EveryKindProgram()));

    RunningCli cli({"write", program, "--port", sim.DevicePath()});
    cli.HangUpAfterLines(5);
    const int status = cli.Wait();

    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGPIPE);
    // The review's two lines about button 4's missing macro 7 come first.
    EXPECT_EQ(cli.Err(),
              "Revisar programa encuentra 1 error:\nERROR LISTA DE BOTONES, fila 1, columna Macros: La macro 7 "
              "no existe en LISTA DE MACROS. Agregue esa macro o qu\u00edtela de la lista del bot\u00f3n.\n"
              "Borrando (puede tardar hasta 20 seg)\n[1/22] B4 1 2 7\n[2/22] B5 0 3\n");
    EXPECT_TRUE(sim.Stored('A').empty()) << "the write went on to its end";
    ExpectPortReleased(sim);
}

TEST(CliInterruptTest, DeviceThatNeverStopsSendingIsNotWaitedFor)
{
    HostilePeer peer(HostilePeer::Behaviour::Babble);
    TempFolder folder;
    RunningCli cli({"read", folder.Path("leido.zolp"), "--port", peer.DevicePath()});
    const int status = cli.Wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(cli.Err().find("hardware not found"), std::string::npos) << cli.Err();
}

} // namespace
} // namespace clitest
