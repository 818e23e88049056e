#pragma once
// library try ARCHIVO SALIDA FUNCION [PALABRAS...]: tries the library's codes
// for a function on the device, one at a time, asking on stdin after each
// ("s" it worked, empty line the next, "r" again, "q" stop). The code that
// worked joins ARCHIVO's program in SALIDA, which the controller then gets;
// otherwise the controller gets ARCHIVO's program back.
#include <string>
#include <vector>

struct Invocation;
class Terminal;

int RunLibraryTry(const Invocation& invocation, const std::vector<std::string>& operands, Terminal& terminal);
