#pragma once
// The base of the program's own errors: a cell that breaks its rule, a
// failure of the serial port, the port search or the controller link, bad
// arguments of the command-line tool. what() is the text shown to the user.
// Each front end catches it at one place around a command.
#include <stdexcept>
#include <string>

class ZentrolaException : public std::runtime_error {
public:
    explicit ZentrolaException(const std::string& text) : std::runtime_error(text) {}
};
