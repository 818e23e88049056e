#pragma once
// What reading one source file of infrared codes gives: the NEC codes found,
// each with where it came from, and everything refused with the reason.
// Texts are Windows-1252.
#include <cstdint>
#include <string>
#include <vector>

// How the source repeats a held key: with the short NEC repeat frame (9 ms
// mark, 2.25 ms space, stop mark) or by sending the whole frame again.
enum class RepeatStyle { ShortFrame, WholeFrame };

struct ImportedCode {
    std::string name;  // as the source calls it (Windows-1252)
    uint32_t code = 0; // the 8-hex form
    RepeatStyle repeat = RepeatStyle::ShortFrame;
    std::string place;               // "tv.ir, l\xEDnea 12"
    std::vector<std::string> doubts; // why the code may not be what the device sends
};

struct Refusal {
    std::string place; // file, line and signal name
    std::string reason;
};

struct SourceReading {
    std::string fileName;
    std::string format; // the format's name, "" when none was recognised
    std::vector<ImportedCode> codes;
    std::vector<Refusal> refusals;
};

// "archivo, l\xEDnea N" and, when there is a name, " (name)".
std::string SourcePlace(const std::string& fileName, int line, const std::string& name = {});
