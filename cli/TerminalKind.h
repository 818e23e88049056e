#pragma once
// Whether a stream is an interactive terminal (a console on Windows), where
// a progress line may be drawn over itself.
#include <cstdio>

bool IsInteractiveTerminal(std::FILE* stream);
