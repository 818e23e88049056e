// Broadlink packets in base64, one per line, optionally "name: packet": type
// byte (0x26 infrared; 0xB2 and 0xD7 radio), repeat byte, 16-bit little-endian
// length, then durations of one byte, or 0x00 and a 16-bit big-endian value,
// in units of 269/8192 ms.
#include <algorithm>

#include "irformats/SourceReaders.h"

namespace {

const double kBroadlinkUnitMicros = 269.0 * 1000.0 / 8192.0;

int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+' || c == '-')
        return 62;
    if (c == '/' || c == '_')
        return 63;
    return -1;
}

} // namespace

bool DecodeBase64(const std::string& text, std::string& bytes)
{
    bytes.clear();
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=')
            break;
        const int value = Base64Value(c);
        if (value < 0)
            return false;
        buffer = buffer << 6 | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return !bytes.empty();
}

std::string BroadlinkPacketText(const std::string& text)
{
    std::string packet = TrimSpace(text);
    while (!packet.empty() && (packet.back() == ',' || packet.back() == '"' || packet.back() == '\''))
        packet.pop_back();
    while (!packet.empty() && (packet.front() == '"' || packet.front() == '\''))
        packet.erase(0, 1);
    if (AsciiLower(packet).rfind("b64:", 0) == 0)
        packet = packet.substr(4);
    return TrimSpace(packet);
}

void ReadBroadlinkBase64(const std::vector<SourceLine>& lines, SourceReading& reading)
{
    const std::string file = ShownFileName(reading.fileName);
    for (const SourceLine& line : lines) {
        const std::string text = TrimSpace(line.text);
        if (text.empty() || text[0] == '#' || text == "{" || text == "}" || text == "},")
            continue;
        // Base64 holds no colon; a comma ends a line of a JSON list.
        std::size_t separator = text.find(':');
        if (separator == std::string::npos && text.find(',') + 1 < text.size())
            separator = text.find(',');
        const NamedLine named = SplitNamedLine(text, separator == std::string::npos ? 0 : separator + 1);
        const std::string place = SourcePlace(file, line.number, named.name);
        std::string packet;
        if (!DecodeBase64(BroadlinkPacketText(named.rest), packet) || packet.size() < 4) {
            reading.refusals.push_back({place, "no es un paquete Broadlink en base64"});
            continue;
        }
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(packet[i]); };
        if (byte(0) == 0xB2 || byte(0) == 0xD7) {
            reading.refusals.push_back({place, std::string("paquete de radio (") + (byte(0) == 0xB2 ? "433" : "315") +
                                                   " MHz), no es infrarrojo"});
            continue;
        }
        if (byte(0) != 0x26) {
            reading.refusals.push_back({place, "paquete Broadlink de tipo desconocido"});
            continue;
        }
        const std::size_t length = byte(2) | byte(3) << 8;
        const std::size_t end = std::min(packet.size(), 4 + length);
        std::vector<double> durations;
        for (std::size_t i = 4; i < end; ++i) {
            unsigned value = byte(i);
            if (value == 0) {
                if (i + 2 >= end)
                    break;
                value = byte(i + 1) << 8 | byte(i + 2);
                i += 2;
            }
            durations.push_back(value * kBroadlinkUnitMicros);
        }
        AddTimedCode(reading, place, named.name, durations, 0);
    }
}
