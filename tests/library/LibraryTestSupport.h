/*
 * Builds index entries and code files for the library tests. Signal and Remote fill the index
 * types with defaults (ShortFrame repeat, folder "/colecciones/a"). WriteFile writes bytes as
 * given, and FlipperNec renders one parsed NEC signal in the "IR signals file" text, with the
 * address and command as the first of four bytes.
 */
#pragma once
// Small indexes and folders of code files for the library's tests.
#include <fstream>
#include <string>

#include "library/LibraryIndex.h"

namespace librarytest {

inline LibrarySignal Signal(const std::string& name, uint32_t code)
{
    return {name, code, RepeatStyle::ShortFrame};
}

inline LibraryRemote Remote(const std::string& path, std::vector<LibrarySignal> signals,
                            const std::string& folder = "/colecciones/a")
{
    return {folder, path, std::move(signals)};
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps single-byte accents and "\n" exactly as given, with no line-ending
    // translation.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string FlipperNec(const std::string& name, const std::string& address, const std::string& command)
{
    return "Filetype: IR signals file\nVersion: 1\n#\nname: " + name +
           "\ntype: parsed\nprotocol: NEC\naddress: " + address + " 00 00 00\ncommand: " + command + " 00 00 00\n";
}

} // namespace librarytest
