#pragma once
// Recognising a NEC frame in measured timings: alternating mark and space
// durations in microseconds, starting with a mark. A frame is the 9 ms mark,
// the 4.5 ms space, 32 bits (560 us mark, then 560 us space for 0 or 1690 us
// for 1, first bit most significant in the 8-hex form) and a 560 us stop
// mark. Each duration may be off by a quarter, and by at least 150 us.
#include <cstdint>
#include <string>
#include <vector>

#include "irformats/ImportedCode.h"

struct TimingResult {
    bool found = false;
    uint32_t code = 0;
    RepeatStyle repeat = RepeatStyle::ShortFrame;
    bool repeatSeen = false; // a repeat (short or whole frame) follows the frame
    std::string reason;      // why no NEC frame was found (Windows-1252)
};

// carrierHz 0: the source does not say.
TimingResult DecodeNecTimings(const std::vector<double>& durations, double carrierHz);

// Whether the timings are the short NEC repeat frame alone (9 ms, 2.25 ms, stop mark).
bool IsNecRepeatFrame(const std::vector<double>& durations);

// Whether a measured duration matches a nominal one within the tolerance above.
bool NearNecTiming(double value, double nominal);

// Whether a carrier frequency can carry NEC (about 38 kHz).
bool IsNecCarrier(double carrierHz);

// The timings of one frame of a code, as a NEC sender emits it.
std::vector<double> NecFrameTimings(uint32_t code);
