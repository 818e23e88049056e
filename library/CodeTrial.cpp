/*
 * Builds the probe programs and test targets for a code trial. The candidates are split into
 * batches of `batch`, and the batch holding `current` becomes NEC table rows numbered from 1.
 * TestTarget names the current candidate's row. Next and Previous move `current` one step at a
 * time, so the probe program changes only when `current` crosses a batch boundary.
 */
#include "library/CodeTrial.h"

#include "irformats/NecFrame.h"
#include "records/NecRecords.h"
#include "records/ProgramDocument.h"

// A batch of 0 becomes 1, so the division and modulo in ProbeProgram and TestTarget never divide
// by zero.
CodeTrial::CodeTrial(std::vector<TrialCandidate> candidates, std::size_t batch)
    : candidates(std::move(candidates)), batch(batch == 0 ? 1 : batch)
{
}

ProgramLines CodeTrial::ProbeProgram() const
{
    ProgramDocument probe({&NecRecords()});
    // This is the first candidate of the current batch: with batch 50 and current 123, first is
    // 100, and rows are made for candidates 100 to 149, or fewer in the last batch.
    const std::size_t first = current / batch * batch;
    for (std::size_t i = first; i < candidates.size() && i < first + batch; ++i) {
        // The row number within the batch, counted from 1, serves as both the command's name
        // suffix and its number. TestTarget computes the same number.
        const std::string number = std::to_string(i - first + 1);
        probe.Table(0).push_back({"IRNEC" + number, number, NecHexText(candidates[i].code),
                                  candidates[i].repeat == RepeatStyle::WholeFrame ? "N" : "R", "1", ""});
    }
    return probe.Collect(true);
}

std::string CodeTrial::TestTarget() const
{
    // This is the same row number as in ProbeProgram: current 123 with batch 50 gives "N24".
    return "N" + std::to_string(current % batch + 1);
}

bool CodeTrial::Next()
{
    if (current + 1 >= candidates.size())
        return false;
    ++current;
    return true;
}

bool CodeTrial::Previous()
{
    if (current == 0)
        return false;
    --current;
    return true;
}

std::string CodeTrial::Describe() const
{
    const std::size_t remotes = Current().remotes;
    return std::to_string(current + 1) + " de " + std::to_string(candidates.size()) + ": " +
           NecHexText(Current().code) + ", en " + std::to_string(remotes) + (remotes == 1 ? " remoto" : " remotos");
}
