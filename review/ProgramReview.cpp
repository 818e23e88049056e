#include "review/ProgramReview.h"

#include <algorithm>

#include "review/ReviewChecks.h"

Findings ReviewProgram(const ProgramView& program)
{
    Findings findings;
    FindBrokenCells(program, findings);
    FindIncompleteAndRepeatedRows(program, findings);
    FindDoubtfulCodes(program, findings);
    FindReferenceFaults(program, ProgramReferences(program), findings);
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        if (a.table != b.table)
            return a.table < b.table;
        if (a.row != b.row)
            return a.row < b.row;
        return a.column < b.column;
    });
    return findings;
}
