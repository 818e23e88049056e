#pragma once
// Program files (*.zolp): each line followed by one CR, then one empty line.
// Read back with any line ends; empty lines are dropped.
#include <string>
#include <functional>
#include <string_view>
#include <vector>

#include "program/FileTexts.h"
#include "program/ProgramLines.h"
#include "program/WriteFailure.h"

// Appends the file's non-empty lines; false (and lines untouched) when the
// file cannot be read.
bool ReadProgramFile(const std::string& fileName, ProgramLines& lines);

// What reading a file found out besides its lines.
struct ProgramFileNotes {
    bool convertedFromUtf8 = false;       // written in UTF-8 (Utf8Program.h), converted
    std::vector<std::size_t> fileLines;   // the 1-based line in the file of each line read
    std::vector<std::string> unencodable; // UTF-8: each character Windows-1252 cannot hold, with its place
};

// The same, and the notes (replaced) for whoever tells the user.
bool ReadProgramFile(const std::string& fileName, ProgramLines& lines, ProgramFileNotes& notes);

// Replaces the file only when the new content is complete on disk; false when
// anything failed, and then an earlier file is left as it was. A new file that
// holds a network password (HoldsNetworkPassword) is readable by its owner only.
// When it fails, *failure (when given) says why.
bool WriteProgramFile(const std::string& fileName, const ProgramLines& lines, WriteFailure* failure = nullptr);

// Splits text at CR LF, LF and CR; drops empty lines. When given, the 1-based
// line in the text of each line kept is appended to *fileLines.
ProgramLines SplitProgramText(const std::string& text, std::vector<std::size_t>* fileLines = nullptr);

// The same lines one by one, as views into the text, without copying them,
// each with its 1-based line in the text.
void ForEachProgramLine(std::string_view text, const std::function<void(std::string_view, std::size_t)>& visit);

// The whole file as program text: its bytes, or the converted text of a file
// written in UTF-8 (Utf8Program.h; *convertedFromUtf8 says which, when given).
// False (and text untouched) when it cannot be read.
// The characters of such a file that Windows-1252 cannot hold are told in
// *unencodable, when given (Utf8Program.h).
bool ReadProgramText(const std::string& fileName, std::string& text, bool* convertedFromUtf8 = nullptr,
                     std::vector<std::string>* unencodable = nullptr);

// What follows the lines in a program file: the CR of one empty line.
inline constexpr std::string_view kProgramFileEnd = "\r";

// Whether the program text sets a network password: a line "R WPA2 " with a
// value other than the empty mark "-".
bool HoldsNetworkPassword(std::string_view text);

// The bytes WriteProgramFile writes for the lines.
std::string JoinProgramText(const ProgramLines& lines);

// The lines as they stand in a program file, each followed by one CR, without
// the empty line that ends the file: JoinProgramText is this plus one CR.
void AppendProgramLinesText(const ProgramLines& lines, std::string& text);

// Writes a whole file's bytes (JoinProgramText's form), given in parts, as
// WriteProgramFile writes its lines: complete or not at all. When it fails,
// *failure (when given) says why.
bool WriteProgramText(const std::string& fileName, const std::vector<std::string_view>& parts,
                      WriteFailure* failure = nullptr);
