#pragma once
// The review of a whole program: everything that would make the controller
// misbehave or that the user likely did not mean, as findings. Reviewing
// never changes the program; the cell rules that stop Save stay as they are.
#include "review/Finding.h"
#include "review/ProgramView.h"

// Findings in table order, then row, then column.
Findings ReviewProgram(const ProgramView& program);
