#pragma once
// The command line as the system gave it. The toolkit converts arguments to
// text and drops one whose bytes are not valid in the locale's encoding (a
// file name written in Latin-1 under a UTF-8 locale), so the start-up file
// is taken from the bytes kept here instead.
#include <string>
#include <vector>

// Keeps the arguments (called by main before the toolkit starts) and
// returns the ones to hand to the toolkit: the same, less those that are no
// valid UTF-8, which it would only warn about and drop.
std::vector<char*> KeepStartupArguments(int argc, char** argv);

// The kept arguments, program name first; empty when main kept none.
const std::vector<std::string>& StartupArguments();
