// Global Cache "sendir,<module>:<port>,<id>,<freq>,<repeat>,<offset>,on,off,..."
// lines: durations in carrier periods. A name may stand before "sendir".
#include "irformats/NecTimings.h"
#include "irformats/SourceReaders.h"

void ReadGlobalCacheSendir(const std::vector<SourceLine>& lines, SourceReading& reading)
{
    const std::string file = ShownFileName(reading.fileName);
    for (const SourceLine& line : lines) {
        const std::string text = TrimSpace(line.text);
        if (text.empty() || text[0] == '#')
            continue;
        const std::size_t start = AsciiLower(text).find("sendir,");
        const NamedLine named = SplitNamedLine(text, start);
        const std::string place = SourcePlace(file, line.number, named.name);
        if (start == std::string::npos) {
            reading.refusals.push_back({place, "no es una l\xEDnea sendir"});
            continue;
        }
        const auto fields = SplitWords(named.rest, ",");
        std::vector<unsigned long long> numbers;
        for (std::size_t i = 3; i < fields.size(); ++i) {
            unsigned long long value;
            if (!ParseUnsigned(TrimSpace(fields[i]), value)) {
                numbers.clear();
                break;
            }
            numbers.push_back(value);
        }
        if (numbers.size() < 5 || numbers[0] == 0) {
            reading.refusals.push_back({place, "campos de sendir incompletos o no num\xE9ricos"});
            continue;
        }
        const double frequency = static_cast<double>(numbers[0]);
        const std::size_t offset = static_cast<std::size_t>(numbers[2]);
        std::vector<double> durations;
        for (std::size_t i = 3; i < numbers.size(); ++i)
            durations.push_back(numbers[i] * 1e6 / frequency);
        const TimingResult result = DecodeNecTimings(durations, frequency);
        if (!result.found) {
            reading.refusals.push_back({place, result.reason});
            continue;
        }
        ImportedCode code;
        code.name = named.name;
        code.place = place;
        code.code = result.code;
        // The part from the offset on is what a held key repeats.
        std::vector<double> repeated;
        if (offset >= 1 && offset - 1 < durations.size())
            repeated.assign(durations.begin() + static_cast<long>(offset - 1), durations.end());
        code.repeat = IsNecRepeatFrame(repeated) ? RepeatStyle::ShortFrame
                      : result.repeatSeen        ? result.repeat
                                                 : RepeatStyle::WholeFrame;
        reading.codes.push_back(code);
    }
}
