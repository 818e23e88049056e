#include "irformats/NecTimings.h"
#include "irformats/SourceReaders.h"

namespace {

std::string Unquoted(std::string text)
{
    text = TrimSpace(text);
    while (!text.empty() && (text.front() == '"' || text.front() == '\''))
        text.erase(0, 1);
    while (!text.empty() && (text.back() == '"' || text.back() == '\''))
        text.pop_back();
    return TrimSpace(text);
}

} // namespace

NamedLine SplitNamedLine(const std::string& text, std::size_t restStart)
{
    NamedLine named;
    if (restStart == std::string::npos || restStart == 0 || restStart > text.size()) {
        named.rest = text;
        return named;
    }
    const std::size_t separator = text.find_first_of(":,=");
    if (separator == std::string::npos || separator >= restStart) {
        named.rest = text.substr(restStart);
        return named;
    }
    named.name = SourceTextToCp1252(Unquoted(text.substr(0, separator)));
    named.rest = text.substr(restStart);
    return named;
}

void AddTimedCode(SourceReading& reading, const std::string& place, const std::string& name,
                  const std::vector<double>& durations, double carrierHz)
{
    AddDecodedCode(reading, place, name, DecodeNecTimings(durations, carrierHz));
}

void AddDecodedCode(SourceReading& reading, const std::string& place, const std::string& name,
                    const TimingResult& result)
{
    if (!result.found) {
        reading.refusals.push_back({place, result.reason});
        return;
    }
    ImportedCode code;
    code.name = name;
    code.place = place;
    code.code = result.code;
    code.repeat = result.repeat;
    code.doubts = result.doubts;
    reading.codes.push_back(code);
}
