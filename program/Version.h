#pragma once
// Which Zentrola this is: the version the build gives every program, the
// About box and the packages (the project's version in CMakeLists.txt), and
// the source revision it was built from.
#include <string>

// "1.0".
std::string ProgramVersion();

// The revision of the sources ("3f2a9c1e07b4", with "-modificada" when the
// working tree held changes), or "desconocida" when the build had none.
std::string SourceRevision();

// "zentrola-cli 1.0 (revisión 3f2a9c1e07b4)" for a program's name (Windows-1252).
std::string VersionLine(const std::string& programName);
