#pragma once
// Recognising a NEC frame in measured timings: alternating mark and space
// durations in microseconds, starting with a mark. A frame is the 9 ms mark,
// the 4.5 ms space, 32 bits (560 us mark, then 560 us space for 0 or 1690 us
// for 1, first bit most significant in the 8-hex form) and a 560 us stop
// mark. The lead-in may be off by a quarter, and by at least 150 us.
//
// Phones and cheap receivers record bits with a wide spread, and many remotes
// send the same frame on a 40 kHz carrier; the controller sends every code on
// its own carrier with exact timings, so such codes import with a warning:
//   marks 350-800 us, short spaces 350-800 us, long spaces 1300-2000 us (and
//   whatever the quarter rule above accepted); a warning when a bit strays
//   more than 20 % from its nominal duration;
//   carriers 35-42 kHz; a warning naming the carrier above 39.5 kHz.
#include <cstdint>
#include <string>
#include <vector>

#include "irformats/ImportedCode.h"

struct TimingResult {
    bool found = false;
    uint32_t code = 0;
    RepeatStyle repeat = RepeatStyle::ShortFrame;
    bool repeatSeen = false;         // a repeat (short or whole frame) follows the frame
    std::string reason;              // why no NEC frame was found (Windows-1252)
    std::vector<std::string> doubts; // warnings about a frame that was found
};

// carrierHz 0: the source does not say.
TimingResult DecodeNecTimings(const std::vector<double>& durations, double carrierHz);

// Whether the timings are the short NEC repeat frame alone (9 ms, 2.25 ms, stop mark).
bool IsNecRepeatFrame(const std::vector<double>& durations);

// Whether a measured duration matches a nominal one within the quarter rule above.
bool NearNecTiming(double value, double nominal);

// Whether a carrier frequency can carry NEC (35 to 42 kHz).
bool IsNecCarrier(double carrierHz);
// Why a carrier cannot carry NEC (Windows-1252).
std::string CarrierRefusal(double carrierHz);
// The warning for a carrier that carries NEC far from 38 kHz; "" when none.
std::string CarrierDoubt(double carrierHz);

// The parts of a NEC bit and whether a duration passes for one.
enum class NecBitPart { Mark, ZeroSpace, OneSpace };
bool FitsNecBit(double value, NecBitPart part);

// The bit durations of one frame that stray furthest from nominal: after
// noting every mark and space, Doubt() is the warning, "" when all of them are
// within 20 %.
class BitSpread {
public:
    void Note(double value, NecBitPart part);
    std::string Doubt() const;

private:
    double worstShare_ = 0.2;
    double worstValue_ = 0;
    NecBitPart worstPart_ = NecBitPart::Mark;
};

// The timings of one frame of a code, as a NEC sender emits it.
std::vector<double> NecFrameTimings(uint32_t code);
