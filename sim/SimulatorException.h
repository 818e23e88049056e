#pragma once
// The simulated controller cannot run: no pseudo-terminal, no pipe.
#include <string>

#include "program/ZentrolaException.h"

class SimulatorException : public ZentrolaException {
public:
    explicit SimulatorException(const std::string& text) : ZentrolaException(text) {}
};
