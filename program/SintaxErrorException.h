#pragma once
#include <stdexcept>
#include <string>

#include "program/ZentrolaException.h"

// A cell that breaks its rule. what() is the whole message shown to the user:
// "Error de sintaxis:\n" followed by the reason.
class SintaxErrorException : public ZentrolaException {
public:
    explicit SintaxErrorException(const std::string& message) : ZentrolaException(message) {}
};
