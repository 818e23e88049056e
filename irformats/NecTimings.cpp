#include "irformats/NecTimings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const double kLeadMark = 9000, kLeadSpace = 4500, kRepeatSpace = 2250;
const double kBitMark = 560, kZeroSpace = 560, kOneSpace = 1690;
const int kBits = 32;

const double kLowestCarrier = 35000, kHighestQuietCarrier = 39500, kHighestCarrier = 42000;

bool Near(double value, double nominal)
{
    return NearNecTiming(value, nominal);
}

double Nominal(NecBitPart part)
{
    return part == NecBitPart::OneSpace ? kOneSpace : kBitMark;
}

std::string Kilohertz(double carrierHz)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", carrierHz / 1000);
    std::string shown = text;
    const std::size_t point = shown.find('.');
    if (point != std::string::npos)
        shown[point] = ',';
    return shown + " kHz";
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
    return carrierHz >= kLowestCarrier && carrierHz <= kHighestCarrier;
}

std::string CarrierRefusal(double carrierHz)
{
    return "portadora de " + Kilohertz(carrierHz) + "; NEC se importa de 35 a 42 kHz";
}

std::string CarrierDoubt(double carrierHz)
{
    if (carrierHz <= kHighestQuietCarrier)
        return {};
    return "grabado con portadora de " + Kilohertz(carrierHz) +
           "; el controlador lo env\xED"
           "a a 38 kHz (los receptores suelen aceptarlo)";
}

bool FitsNecBit(double value, NecBitPart part)
{
    if (part == NecBitPart::OneSpace)
        return (value >= 1300 && value <= 2000) || Near(value, kOneSpace);
    return (value >= 350 && value <= 800) || Near(value, kBitMark);
}

void BitSpread::Note(double value, NecBitPart part)
{
    const double nominal = Nominal(part);
    const double share = std::fabs(value - nominal) / nominal;
    if (share > worstShare_) {
        worstShare_ = share;
        worstValue_ = value;
        worstPart_ = part;
    }
}

std::string BitSpread::Doubt() const
{
    if (worstValue_ == 0)
        return {};
    const char* part = worstPart_ == NecBitPart::Mark        ? "marca"
                       : worstPart_ == NecBitPart::ZeroSpace ? "espacio corto"
                                                             : "espacio largo";
    return std::string("tiempos de bit alejados m\xE1s de un 20 % de los de NEC (") + part + " de " +
           Micro(worstValue_) + ", NEC usa " + Micro(Nominal(worstPart_)) + ")";
}

bool IsNecRepeatFrame(const std::vector<double>& d)
{
    return d.size() >= 3 && Near(d[0], kLeadMark) && Near(d[1], kRepeatSpace) && Near(d[2], kBitMark);
}

TimingResult DecodeNecTimings(const std::vector<double>& d, double carrierHz)
{
    TimingResult result;
    if (carrierHz > 0 && !IsNecCarrier(carrierHz)) {
        result.reason = CarrierRefusal(carrierHz);
        return result;
    }
    const std::size_t lead = FindLeadIn(d, 0);
    if (lead == d.size()) {
        result.reason = NoLeadInReason(d);
        return result;
    }
    uint32_t code = 0;
    BitSpread spread;
    for (int bit = 0; bit < kBits; ++bit) {
        const std::size_t mark = lead + 2 + 2 * bit;
        if (mark + 1 >= d.size()) {
            result.reason = "la trama termina tras " + std::to_string(bit) + " bits; NEC tiene 32";
            return result;
        }
        const double space = d[mark + 1];
        const bool one = FitsNecBit(space, NecBitPart::OneSpace);
        if (!FitsNecBit(d[mark], NecBitPart::Mark) || !(one || FitsNecBit(space, NecBitPart::ZeroSpace))) {
            result.reason = "el bit " + std::to_string(bit + 1) + " no tiene tiempos de NEC (" + Micro(d[mark]) + ", " +
                            Micro(space) + ")";
            return result;
        }
        spread.Note(d[mark], NecBitPart::Mark);
        spread.Note(space, one ? NecBitPart::OneSpace : NecBitPart::ZeroSpace);
        code = code << 1 | (one ? 1u : 0u);
    }
    const std::size_t stop = lead + 2 + 2 * kBits;
    if (stop >= d.size() || !FitsNecBit(d[stop], NecBitPart::Mark)) {
        result.reason = "falta la marca final de la trama";
        return result;
    }
    spread.Note(d[stop], NecBitPart::Mark);
    if (stop + 2 < d.size() &&
        (FitsNecBit(d[stop + 1], NecBitPart::ZeroSpace) || FitsNecBit(d[stop + 1], NecBitPart::OneSpace)) &&
        FitsNecBit(d[stop + 2], NecBitPart::Mark)) {
        result.reason = "la trama tiene m\xE1s de 32 bits (NEC42 u otro protocolo), no es NEC";
        return result;
    }
    result.found = true;
    result.code = code;
    for (const std::string& doubt : {CarrierDoubt(carrierHz), spread.Doubt()})
        if (!doubt.empty())
            result.doubts.push_back(doubt);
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
