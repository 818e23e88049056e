// IRDB-style CSV: functionname,protocol,device,subdevice,function. NEC, NEC1
// and NEC2 give the wire bytes device, subdevice (or the inverse of device
// when it is -1), function and its inverse.
#include "irformats/NecFrame.h"
#include "irformats/SourceReaders.h"

namespace {

// Splits one CSV line. The result always has at least one field, because it starts with one empty
// field. Inside quotes, commas are kept and a doubled quote gives one quote, so "a,""b""",NEC
// gives a,"b" and NEC. Fields are trimmed after splitting, so spaces at the edges of quoted text
// are removed too.
std::vector<std::string> CsvFields(const std::string& text)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (quoted && i + 1 < text.size() && text[i + 1] == '"')
                fields.back() += text[++i];
            else
                quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    for (std::string& field : fields)
        field = TrimSpace(field);
    return fields;
}

// Accepts 0 to 255, and "-1" only when minusOneAllowed is set, as it is for subdevice. On failure,
// value is left unchanged.
bool ReadByte(const std::string& text, long& value, bool minusOneAllowed)
{
    if (minusOneAllowed && text == "-1") {
        value = -1;
        return true;
    }
    unsigned long long number;
    if (!ParseUnsigned(text, number) || number > 255)
        return false;
    value = static_cast<long>(number);
    return true;
}

// Picks the refusal text by prefix of the lowercased name; rfind(x, 0) == 0 tests "starts with".
// The message quotes the protocol in its original case.
std::string ProtocolReason(const std::string& protocol)
{
    const std::string lower = AsciiLower(protocol);
    if (lower.rfind("necx", 0) == 0)
        return "protocolo " + protocol + ": empieza con 4,5 ms, no es NEC";
    if (lower.rfind("nec1-f16", 0) == 0 || lower.rfind("nec2-f16", 0) == 0)
        return "protocolo " + protocol + ": no hay columna para su cuarto byte";
    if (lower.rfind("nec1-y", 0) == 0 || lower.rfind("nec2-y", 0) == 0)
        return "protocolo " + protocol + ": cuarto byte modificado, no es NEC";
    return "protocolo " + protocol + ": no es una trama NEC";
}

} // namespace

void ReadIrdbCsv(const std::vector<SourceLine>& lines, SourceReading& reading)
{
    const std::string file = ShownFileName(reading.fileName);
    for (const SourceLine& line : lines) {
        if (TrimSpace(line.text).empty())
            continue;
        const auto fields = CsvFields(line.text);
        // The header row is recognised only by its first field; the other fields are not checked.
        if (AsciiLower(fields[0]) == "functionname")
            continue;
        const std::string name = fields.empty() ? std::string() : SourceTextToCp1252(fields[0]);
        const std::string place = SourcePlace(file, line.number, name);
        // Rows with too few or too many fields are both refused, with the count found.
        if (fields.size() != 5) {
            reading.refusals.push_back({place, "se esperaban 5 campos y hay " + std::to_string(fields.size())});
            continue;
        }
        const std::string protocol = AsciiLower(fields[1]);
        if (protocol != "nec" && protocol != "nec1" && protocol != "nec2") {
            reading.refusals.push_back({place, ProtocolReason(SourceTextToCp1252(fields[1]))});
            continue;
        }
        long device, subdevice, function;
        if (!ReadByte(fields[2], device, false) || !ReadByte(fields[3], subdevice, true) ||
            !ReadByte(fields[4], function, false)) {
            reading.refusals.push_back({place, "device, subdevice o function fuera de 0 a 255"});
            continue;
        }
        // A subdevice of -1 means the second byte is the inverse of device: 255 - device equals
        // ~device for 0 to 255. For example, device 4 gives 251 (0xFB).
        const long second = subdevice < 0 ? 255 - device : subdevice;
        ImportedCode code;
        code.name = name;
        code.place = place;
        // The fourth byte is always the inverse of function; for example, function 8 gives 0xF7.
        code.code = NecCodeFromWireBytes(static_cast<uint8_t>(device), static_cast<uint8_t>(second),
                                         static_cast<uint8_t>(function), static_cast<uint8_t>(~function));
        // NEC2 resends the whole frame for a held key; NEC and NEC1 use the short repeat frame.
        code.repeat = protocol == "nec2" ? RepeatStyle::WholeFrame : RepeatStyle::ShortFrame;
        reading.codes.push_back(code);
    }
}
