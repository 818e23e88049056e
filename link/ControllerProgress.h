#pragma once
// How far one controller operation has got, as the operation reports it to
// whoever shows it (the editor's progress window, the command line's
// progress line), and the one Spanish text both show for it.
#include <chrono>
#include <cstddef>
#include <string>

enum class ControllerPhase {
    Connecting,       // finding the port, checking the identification
    Erasing,          // the controller erases its program
    Writing,          // program lines and raw IR blocks go out
    EnablingWireless, // the last command of a write
    Reading,          // the program comes in
    Verifying,        // what was written is read back to compare
    Testing,          // one item is sent
    WaitingForKey,    // a learn waits for a key of the remote
};

using ProgressClock = std::chrono::steady_clock;

struct ControllerProgress {
    ControllerPhase phase = ControllerPhase::Connecting;
    // When the phase began: a shower counts the seconds of a timed phase
    // (erase, waiting for a key) on its own clock from here.
    ProgressClock::time_point phaseStart{};
    // Seconds the phase is announced to take at most (erase: 20; a learn:
    // how long the controller waits for the key); 0 when not timed.
    unsigned announcedSeconds = 0;
    // Writing: program lines sent (the one going out is done + 1) of total;
    // reading: lines received so far (total 0).
    std::size_t done = 0;
    std::size_t total = 0;
    // Raw IR blocks among them: sent or received, of how many there are.
    std::size_t blocksDone = 0;
    std::size_t blocksTotal = 0;
    // Bytes on the wire done and to do in the phase, for the time left; 0
    // when unknown.
    std::size_t bytesDone = 0;
    std::size_t bytesTotal = 0;
    // The line going out (writing), the item (testing), what the user must
    // do (waiting for a key); Windows-1252.
    std::string subject;
};

// One line (Windows-1252) for the progress at `now`:
//   "Conectando con el controlador…"
//   "Borrando… 7 de 20 seg"
//   "Grabando línea 24 de 74, bloque 3 de 10 (quedan 1 min 5 s)"
//   "Habilitando WIFI…"
//   "Leyendo el controlador… 120 líneas, bloque 3 de 30"
//   "Comprobando lo grabado… 120 líneas"
//   "Probando N12…"
//   "Apunte el control remoto… Pulse la tecla del mando: quedan 8 s"
std::string ControllerProgressText(const ControllerProgress& progress, ProgressClock::time_point now);

// Seconds passed in the phase at `now`, whole seconds, rounded down.
long long PhaseSeconds(const ControllerProgress& progress, ProgressClock::time_point now);

// Share of the operation's phase done, 0 to 1, for a gauge; negative when
// the phase is not counted (a gauge then pulses).
double ProgressFraction(const ControllerProgress& progress, ProgressClock::time_point now);
