#pragma once
// The commands of a CMake file, as the layout checks need them: each
// command's name (lower case) and its arguments, with comments gone and
// quotes taken off. Variables and generator expressions are left as written.
#include <string>
#include <vector>

struct CMakeCommand {
    std::string name;
    std::vector<std::string> args;
};

std::vector<CMakeCommand> ReadCMakeCommands(const std::string& text);
