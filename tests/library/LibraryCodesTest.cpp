// The library's codes on their way into a program: the functions of the
// remotes, the candidates for one, and the probe programs that try them.
#include <gtest/gtest.h>

#include "library/CodeTrial.h"
#include "library/LibraryCodes.h"
#include "tests/library/LibraryTestSupport.h"

namespace {

using namespace librarytest;

// Remotes get ids 1 to 4 in this order. The names of one function vary in case, separators and
// accents, and the codes repeat across remotes.
LibraryIndex TvIndex()
{
    LibraryIndex index;
    index.remotes = {
        Remote("a.ir", {Signal("Power", 0xA), Signal("Mute", 0x1)}),
        Remote("b.ir", {Signal("POWER", 0xB), Signal("Vol_Up", 0x2), Signal("power", 0xB)}),
        Remote("c.ir", {Signal("Power", 0xB), Signal("Vol up", 0x3), Signal("Encend\xED", 0x4)}),
        Remote("d.ir", {Signal("Mute", 0x1), Signal("P\xF3wer", 0xC), Signal("Power_On", 0xD)}),
    };
    return index;
}

TEST(LibraryCodes, CandidatesAreEachCodeOnceTheMostSharedFirst)
{
    // Trace: b (POWER and power, both 0xB) and c (Power 0xB) give 0xB in 2 remotes. Then a gives
    // 0xA and d gives 0xC, one remote each. Power_On is another function.
    const std::vector<TrialCandidate> candidates = GatherCandidates(TvIndex(), {1, 2, 3, 4}, "power");
    ASSERT_EQ(candidates.size(), 3u);
    // 0xB in two remotes (b names it twice, counted once); then a and d in index order.
    EXPECT_EQ(candidates[0].code, 0xBu);
    EXPECT_EQ(candidates[0].remotes, 2u);
    EXPECT_EQ(candidates[1].code, 0xAu);
    EXPECT_EQ(candidates[2].code, 0xCu) << "P\xF3wer names the function, Power_On does not";
    // Only a and d are chosen, giving 0xA and 0xC.
    EXPECT_EQ(GatherCandidates(TvIndex(), {1, 4}, "power").size(), 2u);
    // Neither a nor b has a signal of that name.
    EXPECT_TRUE(GatherCandidates(TvIndex(), {1, 2}, "encendido").empty());
    // "VOL-UP" matches b's Vol_Up (0x2) and c's "Vol up" (0x3), so separators do not matter.
    EXPECT_EQ(GatherCandidates(TvIndex(), {2, 3}, "VOL-UP").size(), 2u);
}

TEST(LibraryCodes, FunctionsTheMostCommonFirstInTheirCommonestSpelling)
{
    // Power is in all four remotes under its four spellings, and Mute is in a and d.
    const std::vector<LibraryFunction> functions = CommonFunctions(TvIndex(), {1, 2, 3, 4});
    ASSERT_GE(functions.size(), 4u);
    EXPECT_EQ(functions[0].name, "Power");
    EXPECT_EQ(functions[0].remotes, 4u);
    EXPECT_EQ(functions[1].name, "Mute");
    EXPECT_EQ(functions[1].remotes, 2u);
    // Vol_Up in b and "Vol up" in c count as one function.
    EXPECT_EQ(functions[2].remotes, 2u); // Vol_Up and Vol up
}

TEST(LibraryCodes, RemotesBecomeReadingsForTheImporter)
{
    // Id 99 names no remote and is skipped without error, so only c gives a reading.
    const std::vector<SourceReading> readings = ReadingsOfRemotes(TvIndex(), {3, 99});
    ASSERT_EQ(readings.size(), 1u);
    ASSERT_EQ(readings[0].codes.size(), 3u);
    EXPECT_EQ(readings[0].codes[2].name, "Encend\xED");
    EXPECT_EQ(readings[0].codes[2].code, 0x4u);
    // The place is the file name without ".ir", followed by the signal name in parentheses.
    EXPECT_EQ(readings[0].codes[2].place, "c (Encend\xED)");
}

// Codes count up from 0x20DF0000, remote counts count down from count to 1, and only the second
// candidate repeats the whole frame.
std::vector<TrialCandidate> Candidates(std::size_t count)
{
    std::vector<TrialCandidate> candidates;
    for (std::size_t i = 0; i < count; ++i)
        candidates.push_back({0x20DF0000u + static_cast<uint32_t>(i), RepeatStyle::ShortFrame, count - i});
    if (count > 1)
        candidates[1].repeat = RepeatStyle::WholeFrame;
    return candidates;
}

TEST(CodeTrial, ProbeProgramsHoldOneBatchNumberedFromOne)
{
    // Batches of 2: positions 0–1, 2–3 and 4. Each batch is numbered from N1, ShortFrame prints as
    // R and WholeFrame as N, and TestTarget is the current candidate's line within its batch.
    CodeTrial trial(Candidates(5), 2);
    EXPECT_EQ(trial.ProbeProgram(), (ProgramLines{"N1 20DF0000 R 1", "N2 20DF0001 N 1"}));
    EXPECT_EQ(trial.TestTarget(), "N1");
    EXPECT_EQ(trial.Describe(), "1 de 5: 20DF0000, en 5 remotos");
    ASSERT_TRUE(trial.Next());
    EXPECT_EQ(trial.TestTarget(), "N2");
    ASSERT_TRUE(trial.Next() && trial.Next() && trial.Next());
    EXPECT_EQ(trial.ProbeProgram(), (ProgramLines{"N1 20DF0004 R 1"}));
    EXPECT_EQ(trial.TestTarget(), "N1");
    EXPECT_EQ(trial.Describe(), "5 de 5: 20DF0004, en 1 remoto");
    // At the last candidate, Next fails and the position stays at 4.
    EXPECT_FALSE(trial.Next());
    EXPECT_EQ(trial.Position(), 4u);
    ASSERT_TRUE(trial.Previous());
    // Going back to position 3 brings back the batch of 2 and 3, with 3 as its second line.
    EXPECT_EQ(trial.ProbeProgram(), (ProgramLines{"N1 20DF0002 R 1", "N2 20DF0003 R 1"}));
    EXPECT_EQ(trial.TestTarget(), "N2");
    // With the default batch and one candidate, there is nothing before it and the program has one
    // line.
    CodeTrial one(Candidates(1));
    EXPECT_FALSE(one.Previous());
    EXPECT_EQ(one.ProbeProgram().size(), 1u);
}

} // namespace
