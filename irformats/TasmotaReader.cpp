// Tasmota-style JSON: {"Protocol":"NEC","Bits":32,"Data":"0x20DF10EF"}, one
// code per line, optionally after a name ("Power": {...}, or Power: {...}).
#include "irformats/SourceReaders.h"

namespace {

// The value of "key": a quoted string or a bare number; "" when absent.
std::string JsonValue(const std::string& text, const std::string& key)
{
    const std::string lower = AsciiLower(text);
    const std::size_t at = lower.find("\"" + AsciiLower(key) + "\"");
    if (at == std::string::npos)
        return {};
    std::size_t i = text.find(':', at + key.size() + 2);
    if (i == std::string::npos)
        return {};
    i = text.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos)
        return {};
    if (text[i] == '"') {
        const std::size_t end = text.find('"', i + 1);
        return end == std::string::npos ? std::string() : text.substr(i + 1, end - i - 1);
    }
    const std::size_t end = text.find_first_of(",} \t", i);
    return text.substr(i, end == std::string::npos ? std::string::npos : end - i);
}

} // namespace

void ReadTasmotaJson(const std::vector<SourceLine>& lines, SourceReading& reading)
{
    const std::string file = ShownFileName(reading.fileName);
    for (const SourceLine& line : lines) {
        const std::string text = TrimSpace(line.text);
        if (AsciiLower(text).find("\"protocol\"") == std::string::npos)
            continue;
        const std::size_t brace = text.find('{');
        NamedLine named = SplitNamedLine(text, brace == 0 ? 0 : brace);
        if (AsciiLower(named.name) == "irsend" || AsciiLower(named.name) == "irreceived")
            named.name.clear();
        if (named.name.empty())
            named.name = SourceTextToCp1252(JsonValue(text, "Name"));
        const std::string place = SourcePlace(file, line.number, named.name);
        const std::string protocol = JsonValue(text, "Protocol");
        if (AsciiLower(protocol) != "nec") {
            reading.refusals.push_back({place, "protocolo " + SourceTextToCp1252(protocol) + ": no es NEC"});
            continue;
        }
        const std::string bits = JsonValue(text, "Bits");
        unsigned long long value;
        if (!bits.empty() && (!ParseUnsigned(bits, value) || value != 32)) {
            reading.refusals.push_back({place, SourceTextToCp1252(bits) + " bits; NEC tiene 32"});
            continue;
        }
        const std::string data = JsonValue(text, "Data");
        if (!ParseUnsigned(data, value) || value > 0xFFFFFFFFull) {
            reading.refusals.push_back({place,
                                        "Data no es un c\xF3"
                                        "digo de 32 bits: " +
                                            SourceTextToCp1252(data)});
            continue;
        }
        ImportedCode code;
        code.name = named.name;
        code.place = place;
        code.code = static_cast<uint32_t>(value);
        reading.codes.push_back(code);
    }
}
