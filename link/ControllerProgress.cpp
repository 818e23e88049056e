/*
 * Turns a ControllerProgress snapshot into the one progress line and the gauge fraction that every
 * shower displays, both computed for a caller-supplied `now`. Both public functions take elapsed
 * time from PhaseSeconds, so a timed phase advances on the shower's own clock with no new report
 * from the operation. The helpers in the anonymous namespace add the block count, the time left
 * and the line count to the texts of the writing and reading phases.
 */
#include "link/ControllerProgress.h"

#include <algorithm>

#include "link/ControllerTexts.h"

namespace {

const char* const kEllipsis = "\x85";

// ", bloque 3 de 10" while blocks are counted.
std::string BlocksText(const ControllerProgress& progress)
{
    // Without a block count there is no block suffix, so a program with no raw IR blocks shows
    // only its line.
    if (progress.blocksTotal == 0)
        return {};
    // The block shown is the one going out, capped at the total: 3 done of 10 shows 3 + 1 = 4, and
    // 10 done of 10 still shows 10.
    const std::size_t current = std::min(progress.blocksDone + 1, progress.blocksTotal);
    return ", bloque " + std::to_string(current) + " de " + std::to_string(progress.blocksTotal);
}

// " (quedan 1 min 5 s)" once a second of sending tells the pace.
std::string TimeLeftText(const ControllerProgress& progress, ProgressClock::time_point now)
{
    // No estimate before any byte is done (it would divide by zero) or once all are done.
    if (progress.bytesDone == 0 || progress.bytesTotal <= progress.bytesDone)
        return {};
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - progress.phaseStart).count();
    // Under a second of sending the pace is too unsure, so nothing is shown.
    if (elapsed < 1000)
        return {};
    // Time left in milliseconds is elapsed times bytes left over bytes done: 2000 ms for 100 of
    // 400 bytes gives 2000 * 300 / 100 = 6000 ms, which DurationText shows as 6 s.
    const double left = static_cast<double>(elapsed) * static_cast<double>(progress.bytesTotal - progress.bytesDone) /
                        static_cast<double>(progress.bytesDone);
    return " (quedan " + DurationText(static_cast<long long>(left)) + ")";
}

std::string ReadingText(const char* what, const ControllerProgress& progress)
{
    std::string text = std::string(what) + kEllipsis;
    // The count appears only once a line has come in or blocks are known, so the start of a read
    // shows the bare label.
    if (progress.done > 0 || progress.blocksTotal > 0)
        text += " " + LineCountText(progress.done) + BlocksText(progress);
    return text;
}

} // namespace

long long PhaseSeconds(const ControllerProgress& progress, ProgressClock::time_point now)
{
    // A `now` earlier than the phase start gives 0 rather than negative seconds.
    if (now < progress.phaseStart)
        return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(now - progress.phaseStart).count();
}

std::string ControllerProgressText(const ControllerProgress& progress, ProgressClock::time_point now)
{
    const long long seconds = PhaseSeconds(progress, now);
    switch (progress.phase) {
    case ControllerPhase::Connecting:
        return std::string("Conectando con el controlador") + kEllipsis;
    case ControllerPhase::Erasing:
        // Past the announced time, or with none announced, only the elapsed seconds are shown, so
        // the text never reads more than the announced total, such as 25 of 20.
        if (progress.announcedSeconds == 0 || seconds > progress.announcedSeconds)
            return std::string("Borrando") + kEllipsis + " " + std::to_string(seconds) + " seg";
        return std::string("Borrando") + kEllipsis + " " + std::to_string(seconds) + " de " +
               std::to_string(progress.announcedSeconds) + " seg";
    case ControllerPhase::Writing:
        // The line going out is done + 1, capped at total; an empty program reads 0 of 0.
        return WriteProgressText(std::min(progress.done + 1, progress.total), progress.total) + BlocksText(progress) +
               TimeLeftText(progress, now);
    case ControllerPhase::EnablingWireless:
        return std::string("Habilitando WIFI") + kEllipsis;
    case ControllerPhase::Reading:
        return ReadingText("Leyendo el controlador", progress);
    case ControllerPhase::Verifying:
        return ReadingText("Comprobando lo grabado", progress);
    case ControllerPhase::Testing:
        return "Probando " + progress.subject + kEllipsis;
    case ControllerPhase::WaitingForKey: {
        // Counts down from the announced seconds and stops at 0 instead of going negative.
        const long long left = std::max(0LL, static_cast<long long>(progress.announcedSeconds) - seconds);
        return "Pulse la tecla del mando: quedan " + std::to_string(left) + " s";
    }
    }
    return {};
}

double ProgressFraction(const ControllerProgress& progress, ProgressClock::time_point now)
{
    switch (progress.phase) {
    case ControllerPhase::Writing:
        if (progress.bytesTotal > 0)
            return static_cast<double>(progress.bytesDone) / static_cast<double>(progress.bytesTotal);
        return progress.total == 0 ? 0.0 : static_cast<double>(progress.done) / static_cast<double>(progress.total);
    case ControllerPhase::Erasing:
    case ControllerPhase::WaitingForKey:
        if (progress.announcedSeconds == 0)
            return -1.0;
        // 7 of 20 seconds gives 0.35; past the announced time the gauge stays full at 1.
        return std::min(1.0, static_cast<double>(PhaseSeconds(progress, now)) / progress.announcedSeconds);
    case ControllerPhase::Reading:
    case ControllerPhase::Verifying:
        if (progress.blocksTotal == 0)
            return -1.0;
        // Only the raw IR blocks are counted while reading, so after them the gauge pulses again,
        // because ReadProgram sets blocksTotal back to 0.
        return static_cast<double>(progress.blocksDone) / static_cast<double>(progress.blocksTotal);
    case ControllerPhase::Connecting:
    case ControllerPhase::EnablingWireless:
    case ControllerPhase::Testing:
        break;
    }
    // Phases without a measure return -1 so the gauge pulses.
    return -1.0;
}
