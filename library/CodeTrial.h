#pragma once
// Trying candidate codes on the device until one works. The candidates go
// into the controller as a probe program of NEC commands numbered from 1, a
// batch at a time, so that writing it stays short; each candidate is tried as
// its command of the probe program. Whoever runs the trial writes the probe
// program when its batch changes, and the user's own program back at the end:
// the controller never stays with the probe program.
#include <string>

#include "library/LibraryCodes.h"
#include "program/ProgramLines.h"

class CodeTrial {
public:
    static constexpr std::size_t kBatch = 50;

    explicit CodeTrial(std::vector<TrialCandidate> candidates, std::size_t batch = kBatch);

    std::size_t Count() const { return candidates.size(); }
    std::size_t Position() const { return current; } // 0-based
    const TrialCandidate& Current() const { return candidates[current]; }

    // The probe program holding the current candidate; the command to try it ("N3").
    ProgramLines ProbeProgram() const;
    std::string TestTarget() const;

    // False when there is no candidate after (before) the current one.
    bool Next();
    bool Previous();

    // "3 de 12: 20DF10EF, en 5 remotos" (Windows-1252).
    std::string Describe() const;

private:
    std::vector<TrialCandidate> candidates;
    std::size_t batch;
    std::size_t current = 0;
};
