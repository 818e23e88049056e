#pragma once
// The arguments after the program's name, with file names spelled as the
// program's file functions take them (bytes on Linux, UTF-8 on Windows, where
// the console is also switched to UTF-8 for what the tool prints).
#include <string>
#include <vector>

std::vector<std::string> ProcessArguments(int argc, char** argv);
