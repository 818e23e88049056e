#pragma once
// The line printed when the tool is interrupted (Ctrl+C, a closed pipe)
// while it holds the controller's port: what the controller holds at that
// moment, followed from the operation's progress ("El controlador quedó con
// las primeras 24 de 74 líneas del programa."). Installed for as long as it
// lives.
#include <array>
#include <string>

#include "link/ControllerProgress.h"
#include "link/ControllerTexts.h"

class InterruptNotice {
public:
    InterruptNotice();
    ~InterruptNotice();
    InterruptNotice(const InterruptNotice&) = delete;
    InterruptNotice& operator=(const InterruptNotice&) = delete;

    // Called with every progress of the operation, on its thread.
    void Follow(const ControllerProgress& progress);

private:
    void Say(ControllerContent content, std::size_t written = 0, std::size_t total = 0);
    void SayText(const std::string& cp1252);

    // The notice being read by an interruption is never the one being
    // written: the new text goes into the other buffer, then takes its place.
    std::array<std::array<char, 512>, 2> buffers{};
    std::size_t next = 0;
    bool writing = false; // a write began erasing
};
