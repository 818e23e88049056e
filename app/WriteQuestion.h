#pragma once
// The question asked before the program is written into the controller,
// whose first step erases the controller's own program.
#include <cstddef>
#include <string>
#include <vector>

// "Se borrará el programa del controlador y se grabará casa.zolp (264
// líneas). ¿Grabar?" (Windows-1252). An empty name stands for a program
// without a file. Each extra line (a warning about the program) stands on a
// line of its own before "¿Grabar?".
std::string WriteQuestionText(const std::string& programName, std::size_t lines,
                              const std::vector<std::string>& extraLines = {});

// Shows the question; true only when the user answers "Sí" (the default
// answer is "No").
bool ConfirmControllerWrite(const std::string& question);
