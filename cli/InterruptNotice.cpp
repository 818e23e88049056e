/*
 * Keeps the interruption notice in step with a controller operation by mapping each progress phase
 * to what the controller holds. The text is published through SetInterruptedPortNotice from one of
 * two fixed buffers. It starts as the untouched notice when the object is constructed and is
 * withdrawn when it is destroyed.
 */
#include "cli/InterruptNotice.h"

#include <algorithm>
#include <cstring>

#include "link/TerminationCleanup.h"
#include "program/Cp1252.h"

InterruptNotice::InterruptNotice()
{
    Say(ControllerContent::Untouched);
}

InterruptNotice::~InterruptNotice()
{
    SetInterruptedPortNotice(nullptr);
}

void InterruptNotice::Follow(const ControllerProgress& progress)
{
    switch (progress.phase) {
    case ControllerPhase::Connecting:
        break;
    case ControllerPhase::Erasing:
        // Set when erasing begins and never cleared, so the later reading, verifying, testing and
        // key phases report the written program only after a write.
        writing = true;
        Say(ControllerContent::PerhapsNothing);
        break;
    case ControllerPhase::Writing:
        Say(progress.done == 0 ? ControllerContent::Nothing : ControllerContent::Incomplete, progress.done,
            progress.total);
        break;
    case ControllerPhase::EnablingWireless:
        Say(ControllerContent::WithoutWireless);
        break;
    case ControllerPhase::Reading:
    case ControllerPhase::Verifying:
    case ControllerPhase::Testing:
    case ControllerPhase::WaitingForKey:
        if (writing)
            SayText("El controlador tiene el programa grabado.");
        break;
    }
}

void InterruptNotice::Say(ControllerContent content, std::size_t written, std::size_t total)
{
    SayText(ControllerHoldsText(content, written, total));
}

void InterruptNotice::SayText(const std::string& cp1252)
{
    const std::string line = "zentrola-cli: interrumpido. " + Cp1252ToUtf8(cp1252) + "\n";
    std::array<char, 512>& buffer = buffers[next];
    // A longer line is cut to 511 bytes so that the terminating null always fits in the buffer.
    const std::size_t length = std::min(line.size(), buffer.size() - 1);
    std::memcpy(buffer.data(), line.data(), length);
    buffer[length] = '\0';
    SetInterruptedPortNotice(buffer.data());
    next = 1 - next;
}
