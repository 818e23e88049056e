#pragma once
// library index|search|show|add|try: the code library from the command line.
struct Invocation;

// The first operand names what to do; the rest are its operands.
int RunLibrary(const Invocation& invocation);
