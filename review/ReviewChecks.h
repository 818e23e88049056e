#pragma once
// The groups of checks the review runs; each appends its findings.
#include "review/Finding.h"
#include "review/ProgramReferences.h"
#include "review/ProgramView.h"

// Cells that break their table's rule (what Save and the write refuse).
void FindBrokenCells(const ProgramView& program, Findings& findings);

// Rows that would reach the controller empty, numbers and labels used twice.
void FindIncompleteAndRepeatedRows(const ProgramView& program, Findings& findings);

// NEC codes that are no standard frame, raw codes never learnt.
void FindDoubtfulCodes(const ProgramView& program, Findings& findings);

// Steps and macro lists that name nothing, commands and macros nothing uses.
void FindReferenceFaults(const ProgramView& program, const ProgramReferences& references, Findings& findings);
