// Flipper Zero .ir files: "key: value" lines, signals separated by "#" lines,
// each signal parsed (protocol, address, command) or raw (timings in us).
#include <map>

#include "irformats/NecFrame.h"
#include "irformats/SourceReaders.h"

namespace {

// One signal's fields, keyed by lowercased key; line is where its "name" line stood. A key
// repeated within a signal keeps only its last value.
struct FlipperSignal {
    int line = 0;
    std::map<std::string, std::string> fields;
};

// Splits the lines into signals: each "name" key opens a new signal, and the key: value lines
// after it fill that signal until the next "name". Lines before the first "name", blank lines, "#"
// lines and lines without a colon are skipped. Keys are lowercased and trimmed. A value keeps
// everything after the first colon, so "data: 1:2" gives "1:2".
std::vector<FlipperSignal> SplitSignals(const std::vector<SourceLine>& lines)
{
    std::vector<FlipperSignal> signals;
    for (const SourceLine& line : lines) {
        const std::string text = TrimSpace(line.text);
        if (text.empty() || text[0] == '#')
            continue;
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string key = AsciiLower(TrimSpace(text.substr(0, colon)));
        const std::string value = TrimSpace(text.substr(colon + 1));
        // The name line is also stored as a field of the new signal. This means every signal has
        // "name", which ReadFlipperIr reads with at().
        if (key == "name")
            signals.push_back({line.number, {}});
        if (!signals.empty())
            signals.back().fields[key] = value;
    }
    return signals;
}

// Four hexadecimal bytes, the little-endian bytes of a 32-bit number.
bool ReadFourBytes(const std::string& text, uint8_t bytes[4])
{
    const auto words = SplitWords(text);
    // Exactly four words are needed. If this fails partway, the bytes already written stay in the
    // array, but the caller refuses the signal.
    if (words.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        unsigned long long value;
        // Two characters per word keep each value within one byte, so the cast below loses
        // nothing.
        if (words[i].size() != 2 || !ParseUnsigned("0x" + words[i], value))
            return false;
        bytes[i] = static_cast<uint8_t>(value);
    }
    return true;
}

// A file name containing "convert", in any case, adds a doubt to every parsed code of the file.
// Raw signals get no such doubt.
bool IsMachineConverted(const std::string& fileName)
{
    return AsciiLower(fileName).find("convert") != std::string::npos;
}

// Accepts only the NEC and NECext protocols, in any case. A missing field reads as "", so a signal
// without a protocol is refused with an empty protocol name, and one without an address fails
// ReadFourBytes.
void ReadParsed(const FlipperSignal& signal, const std::string& name, const std::string& place, SourceReading& reading,
                bool converted)
{
    const auto field = [&](const char* key) {
        const auto found = signal.fields.find(key);
        return found == signal.fields.end() ? std::string() : found->second;
    };
    const std::string protocol = field("protocol");
    const std::string lower = AsciiLower(protocol);
    if (lower != "nec" && lower != "necext") {
        reading.refusals.push_back({place, "protocolo " + SourceTextToCp1252(protocol) + ": no es una trama NEC"});
        return;
    }
    uint8_t address[4], command[4];
    if (!ReadFourBytes(field("address"), address) || !ReadFourBytes(field("command"), command)) {
        reading.refusals.push_back({place, "address y command deben ser cuatro bytes hexadecimales"});
        return;
    }
    // NEC may use only byte 0 of address and command; NECext may use bytes 0 and 1. Every byte
    // from there on must be 00. For example, NEC with address "04 00 00 00" passes, but "04 01 00
    // 00" is refused.
    const int used = lower == "nec" ? 1 : 2;
    for (int i = used; i < 4; ++i) {
        if (address[i] != 0 || command[i] != 0) {
            reading.refusals.push_back({place, "direcci\xF3n o comando m\xE1s largos de lo que admite " + protocol +
                                                   " (bytes de m\xE1s distintos de 00)"});
            return;
        }
    }
    ImportedCode code;
    code.name = name;
    code.place = place;
    // For NEC, the second and fourth wire bytes become the inverses of address and command. For
    // NECext, the four wire bytes are taken as given, so command's second byte is not forced to be
    // the inverse.
    code.code = lower == "nec" ? NecCodeFromAddressCommand(address[0], command[0])
                               : NecCodeFromWireBytes(address[0], address[1], command[0], command[1]);
    if (converted)
        code.doubts.push_back("archivo convertido a m\xE1quina (sin probar en un equipo real)");
    reading.codes.push_back(code);
}

void ReadRaw(const FlipperSignal& signal, const std::string& name, const std::string& place, SourceReading& reading)
{
    // A missing frequency is allowed and leaves the carrier at 0. A frequency that is present but
    // unreadable is refused, as is a missing data field.
    const auto frequency = signal.fields.find("frequency");
    const auto data = signal.fields.find("data");
    unsigned long long carrier = 0;
    if (data == signal.fields.end() ||
        (frequency != signal.fields.end() && !ParseUnsigned(frequency->second, carrier))) {
        reading.refusals.push_back({place,
                                    "se\xF1"
                                    "al cruda sin frequency o sin data legibles"});
        return;
    }
    // Any unreadable word refuses the whole signal; no partial timing list is passed on.
    std::vector<double> durations;
    for (const std::string& word : SplitWords(data->second)) {
        unsigned long long value;
        if (!ParseUnsigned(word, value)) {
            reading.refusals.push_back({place, "tiempo no num\xE9rico en data: " + SourceTextToCp1252(word)});
            return;
        }
        durations.push_back(static_cast<double>(value));
    }
    AddTimedCode(reading, place, name, durations, static_cast<double>(carrier));
}

} // namespace

// The convert test is made once per file. Each signal then goes to the parsed or raw reader by its
// "type", in any case. A missing type reads as "" and is refused as unknown.
void ReadFlipperIr(const std::vector<SourceLine>& lines, SourceReading& reading)
{
    const bool converted = IsMachineConverted(reading.fileName);
    for (const FlipperSignal& signal : SplitSignals(lines)) {
        // at() finds "name" in every signal, because SplitSignals stores it when it opens one.
        const std::string name = SourceTextToCp1252(signal.fields.at("name"));
        const std::string place = SourcePlace(ShownFileName(reading.fileName), signal.line, name);
        const auto type = signal.fields.find("type");
        const std::string kind = type == signal.fields.end() ? std::string() : AsciiLower(type->second);
        if (kind == "parsed")
            ReadParsed(signal, name, place, reading, converted);
        else if (kind == "raw")
            ReadRaw(signal, name, place, reading);
        else
            reading.refusals.push_back({place,
                                        "tipo de se\xF1"
                                        "al desconocido: " +
                                            SourceTextToCp1252(kind)});
    }
}
