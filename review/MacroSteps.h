#pragma once
// Reading a macro's step text the way the review needs it: a step is a step
// letter followed by its digits ("N5", "d10"); steps are separated by spaces
// or simply follow one another ("N5D10"). How the controller runs a step is
// its own matter; only the references to other tables are looked at.
#include <string>
#include <vector>

struct MacroStep {
    char letter = 0;    // upper case; 0 for digits that follow no letter
    std::string number; // the digits as written, possibly empty
    std::string text;   // the step as written, for messages
};

std::vector<MacroStep> ReadMacroSteps(const std::string& steps);

// The table a step letter refers to ('N', 'C', 'S'), or 0 for D, I, P.
char ReferencedKind(char stepLetter);

// The numbers of a button's macro list, as written.
std::vector<std::string> ReadMacroList(const std::string& macros);
