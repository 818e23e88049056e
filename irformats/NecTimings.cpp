#include "irformats/NecTimings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const double kLeadMark = 9000, kLeadSpace = 4500, kRepeatSpace = 2250;
const double kBitMark = 560, kZeroSpace = 560, kOneSpace = 1690;
const int kBits = 32;

bool Near(double value, double nominal)
{
    return NearNecTiming(value, nominal);
}

std::string Micro(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f \xB5s", value);
    return text;
}

// The first lead-in (9 ms mark, 4.5 ms space) at a mark position from `from` on.
std::size_t FindLeadIn(const std::vector<double>& d, std::size_t from)
{
    for (std::size_t i = from; i + 1 < d.size(); i += 2)
        if (Near(d[i], kLeadMark) && Near(d[i + 1], kLeadSpace))
            return i;
    return d.size();
}

std::string NoLeadInReason(const std::vector<double>& d)
{
    if (d.size() < 2)
        return "no hay tiempos suficientes para una trama";
    if (IsNecRepeatFrame(d))
        return "solo contiene la trama corta de repetici\xF3n, sin el c\xF3"
               "digo";
    if (Near(d[0], 4500) && Near(d[1], 4500))
        return "empieza con 4,5 ms de marca y 4,5 ms de espacio (Samsung u otro protocolo), no es NEC";
    return "no empieza con la marca de 9 ms y el espacio de 4,5 ms de NEC (empieza con " + Micro(d[0]) + " y " +
           Micro(d[1]) + ")";
}

} // namespace

bool NearNecTiming(double value, double nominal)
{
    return std::fabs(value - nominal) <= std::max(0.25 * nominal, 150.0);
}

bool IsNecCarrier(double carrierHz)
{
    return carrierHz >= 35000 && carrierHz <= 39500;
}

bool IsNecRepeatFrame(const std::vector<double>& d)
{
    return d.size() >= 3 && Near(d[0], kLeadMark) && Near(d[1], kRepeatSpace) && Near(d[2], kBitMark);
}

TimingResult DecodeNecTimings(const std::vector<double>& d, double carrierHz)
{
    TimingResult result;
    if (carrierHz > 0 && !IsNecCarrier(carrierHz)) {
        char text[96];
        std::snprintf(text, sizeof text, "portadora de %.1f kHz; NEC usa unos 38 kHz", carrierHz / 1000);
        result.reason = text;
        return result;
    }
    const std::size_t lead = FindLeadIn(d, 0);
    if (lead == d.size()) {
        result.reason = NoLeadInReason(d);
        return result;
    }
    uint32_t code = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const std::size_t mark = lead + 2 + 2 * bit;
        if (mark + 1 >= d.size()) {
            result.reason = "la trama termina tras " + std::to_string(bit) + " bits; NEC tiene 32";
            return result;
        }
        const double space = d[mark + 1];
        if (!Near(d[mark], kBitMark) || !(Near(space, kZeroSpace) || Near(space, kOneSpace))) {
            result.reason = "el bit " + std::to_string(bit + 1) + " no tiene tiempos de NEC (" + Micro(d[mark]) + ", " +
                            Micro(space) + ")";
            return result;
        }
        code = code << 1 | (Near(space, kOneSpace) ? 1u : 0u);
    }
    const std::size_t stop = lead + 2 + 2 * kBits;
    if (stop >= d.size() || !Near(d[stop], kBitMark)) {
        result.reason = "falta la marca final de la trama";
        return result;
    }
    if (stop + 2 < d.size() && (Near(d[stop + 1], kZeroSpace) || Near(d[stop + 1], kOneSpace)) &&
        Near(d[stop + 2], kBitMark)) {
        result.reason = "la trama tiene m\xE1s de 32 bits (NEC42 u otro protocolo), no es NEC";
        return result;
    }
    result.found = true;
    result.code = code;
    // What follows the gap after the frame tells how the source repeats.
    const std::size_t next = stop + 2;
    if (next + 1 < d.size() && Near(d[next], kLeadMark)) {
        if (Near(d[next + 1], kRepeatSpace)) {
            result.repeatSeen = true;
            result.repeat = RepeatStyle::ShortFrame;
        } else if (Near(d[next + 1], kLeadSpace)) {
            result.repeatSeen = true;
            result.repeat = RepeatStyle::WholeFrame;
        }
    }
    return result;
}

std::vector<double> NecFrameTimings(uint32_t code)
{
    std::vector<double> d = {kLeadMark, kLeadSpace};
    for (int bit = kBits - 1; bit >= 0; --bit) {
        d.push_back(kBitMark);
        d.push_back((code >> bit) & 1u ? kOneSpace : kZeroSpace);
    }
    d.push_back(kBitMark);
    return d;
}
