#pragma once
// One reader per source format. Each takes the file's lines and the name to
// use in messages and adds what it finds to the reading.
#include <string>
#include <vector>

#include "irformats/ImportedCode.h"
#include "irformats/NecTimings.h"
#include "irformats/SourceText.h"

using SourceReader = void (*)(const std::vector<SourceLine>& lines, SourceReading& reading);

void ReadFlipperIr(const std::vector<SourceLine>& lines, SourceReading& reading);
void ReadLircConf(const std::vector<SourceLine>& lines, SourceReading& reading);
void ReadProntoHex(const std::vector<SourceLine>& lines, SourceReading& reading);
void ReadIrdbCsv(const std::vector<SourceLine>& lines, SourceReading& reading);
void ReadLinuxKeymap(const std::vector<SourceLine>& lines, SourceReading& reading);
void ReadGlobalCacheSendir(const std::vector<SourceLine>& lines, SourceReading& reading);
void ReadBroadlinkBase64(const std::vector<SourceLine>& lines, SourceReading& reading);
void ReadTasmotaJson(const std::vector<SourceLine>& lines, SourceReading& reading);

// Shared by the line-per-code formats: "name: rest" or "name, rest" splits
// at the first separator before `restStart`; without one the name is empty.
struct NamedLine {
    std::string name; // Windows-1252, trimmed, quotes removed
    std::string rest;
};
NamedLine SplitNamedLine(const std::string& text, std::size_t restStart);

// Base64 (standard or URL alphabet, padding optional) into bytes; false when
// the text holds other characters or nothing.
bool DecodeBase64(const std::string& text, std::string& bytes);
// A Broadlink packet's text without quotes, a trailing comma or a "b64:" prefix.
std::string BroadlinkPacketText(const std::string& text);

// Adds the code a decoder found, or refuses it with the decoder's reason.
void AddDecodedCode(SourceReading& reading, const std::string& place, const std::string& name,
                    const TimingResult& result);
// Adds the code decoded from timings, or refuses it with the decoder's reason.
void AddTimedCode(SourceReading& reading, const std::string& place, const std::string& name,
                  const std::vector<double>& durations, double carrierHz);
