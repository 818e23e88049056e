#pragma once
#include <string>

// The About box text: name, version of this build, and the source and
// licence of the starter code library.
std::string AboutMessage();
