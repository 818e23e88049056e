#include <gtest/gtest.h>

#include "link/ControllerProgress.h"

namespace {

using std::chrono::milliseconds;

ControllerProgress Phase(ControllerPhase phase, unsigned announced = 0)
{
    ControllerProgress progress;
    progress.phase = phase;
    progress.announcedSeconds = announced;
    return progress;
}

ControllerProgress Writing(std::size_t done, std::size_t total, std::size_t blocksDone, std::size_t blocksTotal,
                           std::size_t bytesDone, std::size_t bytesTotal)
{
    ControllerProgress progress = Phase(ControllerPhase::Writing);
    progress.done = done;
    progress.total = total;
    progress.blocksDone = blocksDone;
    progress.blocksTotal = blocksTotal;
    progress.bytesDone = bytesDone;
    progress.bytesTotal = bytesTotal;
    return progress;
}

ControllerProgress Reading(std::size_t lines, std::size_t blocksDone, std::size_t blocksTotal)
{
    ControllerProgress progress = Phase(ControllerPhase::Reading);
    progress.done = lines;
    progress.blocksDone = blocksDone;
    progress.blocksTotal = blocksTotal;
    return progress;
}

TEST(ControllerProgress, EachPhaseIsOneSpanishLineThatCountsOnItsOwnClock)
{
    ControllerProgress testing = Phase(ControllerPhase::Testing);
    testing.subject = "N12";
    ControllerProgress verifying = Reading(120, 0, 0);
    verifying.phase = ControllerPhase::Verifying;
    const struct {
        const char* name;
        ControllerProgress progress;
        long long atMs; // after the phase began
        std::string text;
    } cases[] = {
        {"connecting", Phase(ControllerPhase::Connecting), 0, "Conectando con el controlador\x85"},
        {"erase begins", Phase(ControllerPhase::Erasing, 20), 0, "Borrando\x85 0 de 20 seg"},
        {"erase seconds pass", Phase(ControllerPhase::Erasing, 20), 7900, "Borrando\x85 7 de 20 seg"},
        {"erase past its notice", Phase(ControllerPhase::Erasing, 20), 23000, "Borrando\x85 23 seg"},
        {"first line, no pace yet", Writing(0, 74, 0, 0, 0, 7400), 0, "Grabando l\xEDnea 1 de 74"},
        {"lines with time left", Writing(23, 74, 0, 0, 2300, 7400), 10000, "Grabando l\xEDnea 24 de 74 (quedan 22 s)"},
        {"blocks among them", Writing(30, 74, 2, 10, 10000, 40000), 65000,
         "Grabando l\xEDnea 31 de 74, bloque 3 de 10 (quedan 3 min 15 s)"},
        {"after the last line", Writing(74, 74, 10, 10, 40000, 40000), 65000,
         "Grabando l\xEDnea 74 de 74, bloque 10 de 10"},
        {"wireless", Phase(ControllerPhase::EnablingWireless), 0, "Habilitando WIFI\x85"},
        {"reading begins", Reading(0, 0, 0), 0, "Leyendo el controlador\x85"},
        {"reading blocks", Reading(120, 2, 30), 0, "Leyendo el controlador\x85 120 l\xEDneas, bloque 3 de 30"},
        {"verifying", verifying, 0, "Comprobando lo grabado\x85 120 l\xEDneas"},
        {"testing", testing, 0, "Probando N12\x85"},
        {"key countdown", Phase(ControllerPhase::WaitingForKey, 10), 2500, "Pulse la tecla del mando: quedan 8 s"},
        {"key never came", Phase(ControllerPhase::WaitingForKey, 10), 12000, "Pulse la tecla del mando: quedan 0 s"},
    };
    const ProgressClock::time_point start = ProgressClock::now();
    for (const auto& c : cases) {
        ControllerProgress progress = c.progress;
        progress.phaseStart = start;
        EXPECT_EQ(ControllerProgressText(progress, start + milliseconds(c.atMs)), c.text) << c.name;
    }
}

TEST(ControllerProgress, TheGaugeFollowsBytesOrSecondsAndPulsesWhenNothingCounts)
{
    const ProgressClock::time_point start = ProgressClock::now();
    ControllerProgress erase = Phase(ControllerPhase::Erasing, 20);
    erase.phaseStart = start;
    EXPECT_DOUBLE_EQ(ProgressFraction(erase, start + milliseconds(5000)), 0.25);
    EXPECT_DOUBLE_EQ(ProgressFraction(erase, start + milliseconds(40000)), 1.0);
    EXPECT_DOUBLE_EQ(ProgressFraction(Writing(1, 4, 0, 0, 300, 1200), start), 0.25);
    EXPECT_LT(ProgressFraction(Phase(ControllerPhase::Connecting), start), 0.0);
    EXPECT_LT(ProgressFraction(Reading(5, 0, 0), start), 0.0);
    // A clock read before the phase began (another thread's) counts nothing.
    erase.phaseStart = start + milliseconds(1000);
    EXPECT_EQ(PhaseSeconds(erase, start), 0);
}

} // namespace
