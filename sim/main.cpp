// zentrola-sim: a simulated controller on a pseudo-terminal, announced to the
// editor's port search, running until interrupted.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <string>

#include "program/Cp1252.h"
#include "program/Version.h"
#include "sim/SimController.h"
#include "sim/WinePort.h"

namespace {

// Texts are Windows-1252, like the other programs', and leave as UTF-8.
void Print(std::ostream& out, const std::string& text)
{
    out << Cp1252ToUtf8(text);
}

void Usage(std::ostream& out)
{
    Print(out,
          "uso: zentrola-sim [--paced] [--erase-delay MS] [--learn-delay MS]\n"
          "                  [--wine-prefix CARPETA --com COMn] [--help] [--version]\n"
          "Simula el controlador en un pseudoterminal, muestra la ruta de su dispositivo\n"
          "y sigue hasta que se lo interrumpe (Ctrl+C).\n"
          "  --paced           env\xED"
          "a al ritmo de la l\xEDnea a 9600 baudios\n"
          "  --erase-delay MS  el borrado tarda MS milisegundos\n"
          "  --learn-delay MS  cada aprendizaje espera MS milisegundos, como a una tecla\n"
          "  --wine-prefix CARPETA --com COMn\n"
          "                    el puerto COMn de ese prefijo de Wine lleva al simulador, que\n"
          "                    se anuncia all\xED: el editor y zentrola-cli de Windows lo encuentran\n"
          "  --version         muestra la versi\xF3n y la revisi\xF3n de las fuentes\n");
}

bool ParseMilliseconds(const char* text, unsigned& value)
{
    char* end = nullptr;
    errno = 0;
    unsigned long parsed = std::strtoul(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || parsed > 3600000UL)
        return false;
    value = static_cast<unsigned>(parsed);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    SimController::Options options;
    std::string winePrefix;
    std::string comName;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            Usage(std::cout);
            return 0;
        }
        if (argument == "--version") {
            Print(std::cout, VersionLine("zentrola-sim") + "\n");
            return 0;
        }
        if (argument == "--paced") {
            options.paced = true;
        } else if (argument == "--erase-delay" && i + 1 < argc &&
                   ParseMilliseconds(argv[i + 1], options.eraseDelayMs)) {
            ++i;
        } else if (argument == "--learn-delay" && i + 1 < argc &&
                   ParseMilliseconds(argv[i + 1], options.learnDelayMs)) {
            ++i;
        } else if (argument == "--wine-prefix" && i + 1 < argc && *argv[i + 1]) {
            winePrefix = argv[++i];
        } else if (argument == "--com" && i + 1 < argc && ComNumber(argv[i + 1]) != 0) {
            comName = argv[++i];
        } else {
            Usage(std::cerr);
            return 2;
        }
    }
    if (winePrefix.empty() != comName.empty()) {
        Usage(std::cerr);
        return 2;
    }

    // Signals are taken by sigwait below, never by the simulator's thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        SimController controller(options);
        std::unique_ptr<WinePort> winePort;
        if (!winePrefix.empty())
            winePort = std::make_unique<WinePort>(winePrefix, comName, controller.DevicePath(), options.announceName);
        std::cout << controller.DevicePath() << std::endl;
        if (winePort)
            std::cout << winePort->ComName() << std::endl;
        if (!controller.AnnounceProblem().empty())
            Print(std::cerr, "zentrola-sim: el puerto no se anuncia y el editor no lo encontrar\xE1 (" +
                                 controller.AnnounceProblem() + "); use --port " + controller.DevicePath() + "\n");
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& failure) {
        Print(std::cerr, std::string("zentrola-sim: ") + failure.what() + "\n");
        return 1;
    }
    return 0;
}
