// Pronto hex, one code per line, optionally "name: code". Learned codes
// (0000) are timings in carrier periods; 900A is the NEC shorthand holding
// the four bytes.
#include <cstdio>

#include "irformats/NecFrame.h"
#include "irformats/NecTimings.h"
#include "irformats/SourceReaders.h"

namespace {

const double kProntoClockMicros = 0.241246;

bool ReadWords(const std::string& text, std::vector<unsigned>& words, std::string& bad)
{
    for (const std::string& word : SplitWords(text)) {
        unsigned long long value;
        if (word.size() != 4 || !ParseUnsigned("0x" + word, value)) {
            bad = word;
            return false;
        }
        words.push_back(static_cast<unsigned>(value));
    }
    return true;
}

std::string TypeReason(unsigned type)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04X", type);
    switch (type) {
    case 0x0100:
        return std::string(
                   "c\xF3"
                   "digo Pronto sin modular (") +
               text + "), no es NEC";
    case 0x5000:
    case 0x5001:
        return std::string(
                   "c\xF3"
                   "digo Pronto RC5 (") +
               text + "), no es NEC";
    case 0x6000:
        return std::string(
                   "c\xF3"
                   "digo Pronto RC6 (") +
               text + "), no es NEC";
    default:
        return std::string(
                   "tipo de c\xF3"
                   "digo Pronto ") +
               text + " desconocido";
    }
}

void ReadLearned(const std::vector<unsigned>& w, const std::string& place, const std::string& name,
                 SourceReading& reading)
{
    const double period = w[1] * kProntoClockMicros;
    const std::size_t once = 2 * w[2], repeat = 2 * w[3];
    std::vector<double> first, second;
    for (std::size_t i = 0; i < once; ++i)
        first.push_back(w[4 + i] * period);
    for (std::size_t i = 0; i < repeat; ++i)
        second.push_back(w[4 + once + i] * period);
    const double carrier = period > 0 ? 1e6 / period : 0;
    TimingResult result = DecodeNecTimings(first, carrier);
    RepeatStyle style = RepeatStyle::ShortFrame;
    if (result.found) {
        const TimingResult again = DecodeNecTimings(second, carrier);
        if (again.found && again.code == result.code)
            style = RepeatStyle::WholeFrame;
    } else {
        // No frame in the once sequence: a code sent whole, again and again.
        const TimingResult inRepeat = DecodeNecTimings(second, carrier);
        if (inRepeat.found) {
            result = inRepeat;
            style = RepeatStyle::WholeFrame;
        } else if (first.empty()) {
            result = inRepeat;
        }
    }
    result.repeat = style;
    AddDecodedCode(reading, place, name, result);
}

} // namespace

void ReadProntoHex(const std::vector<SourceLine>& lines, SourceReading& reading)
{
    const std::string file = ShownFileName(reading.fileName);
    for (const SourceLine& line : lines) {
        const std::string text = TrimSpace(line.text);
        if (text.empty() || text[0] == '#')
            continue;
        const std::size_t colon = text.find(':');
        const NamedLine named = SplitNamedLine(text, colon == std::string::npos ? 0 : colon + 1);
        const std::string place = SourcePlace(file, line.number, named.name);
        std::vector<unsigned> w;
        std::string bad;
        if (!ReadWords(named.rest, w, bad)) {
            reading.refusals.push_back(
                {place, "\xAB" + SourceTextToCp1252(bad) + "\xBB no es una palabra Pronto de 4 cifras hexadecimales"});
            continue;
        }
        if (w.size() < 4 || w.size() != 4 + 2 * (static_cast<std::size_t>(w[2]) + w[3])) {
            reading.refusals.push_back(
                {place, "largo incorrecto: " + std::to_string(w.size()) + " palabras para las cantidades que declara"});
            continue;
        }
        if (w[0] == 0x0000) {
            ReadLearned(w, place, named.name, reading);
        } else if (w[0] == 0x900A && w.size() == 6) {
            ImportedCode code;
            code.name = named.name;
            code.place = place;
            code.code = NecCodeFromWireBytes(static_cast<uint8_t>(w[4] >> 8), static_cast<uint8_t>(w[4]),
                                             static_cast<uint8_t>(w[5] >> 8), static_cast<uint8_t>(w[5]));
            reading.codes.push_back(code);
        } else {
            reading.refusals.push_back({place, TypeReason(w[0])});
        }
    }
}
