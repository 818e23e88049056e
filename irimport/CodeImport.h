#pragma once
// Turning the codes read from source files into NEC command rows of a
// program. Each code becomes a row after the highest command number in use:
//   label     the source's name cleaned to the label rule, collisions numbered
//   number    highest number in the NEC table + 1, then counting up
//   code      the 8-hex form (repaired to standard NEC when asked)
//   repeat    "R" with 1 frame when the source repeats a held key with the
//             short repeat frame (or does not say), "N" with 1 frame when it
//             sends the whole frame again
// Nothing changes until the plan is applied.
#include <string>
#include <vector>

#include "irformats/ImportedCode.h"
#include "records/RecordKind.h"

struct ImportOptions {
    bool repairNec = false; // put the inverse of the command byte into the fourth byte
    // The table the rows go to, as its messages name its rows ("N12"), and
    // the label of a code without a name.
    char letter = 'N';
    std::string defaultLabel = "IRNEC";
};

struct PlannedCode {
    Row row;                // label, number, code, repeat, frames, learn
    std::string sourceName; // the name in the source
    std::string place;
    std::vector<std::string> warnings; // doubts about the code
    std::string repair;                // "20001000 -> 200010EF" when repaired
};

struct ImportPlan {
    std::vector<PlannedCode> codes;
    std::vector<Refusal> refusals; // every source's, in file order
    // Codes the program (or an earlier signal of the import) already has:
    // not added twice, and said so.
    std::vector<Refusal> skipped;
};

ImportPlan PlanImport(const Rows& necRows, const std::vector<SourceReading>& sources, const ImportOptions& options);

// The same codes as IR alias rows (label, number, code), numbered after the
// alias table's highest number; codes the alias table already has are skipped.
ImportPlan PlanAliasImport(const Rows& aliasRows, const std::vector<SourceReading>& sources);

// Appends the planned rows to the NEC command rows.
void ApplyImport(const ImportPlan& plan, Rows& necRows);

bool HasWarnings(const ImportPlan& plan);

// One line per refusal, and per warning, repair and skipped code, as the
// command-line tool prints them and the preview lists them (Windows-1252).
std::vector<std::string> RefusalLines(const ImportPlan& plan);
std::vector<std::string> WarningLines(const ImportPlan& plan);
