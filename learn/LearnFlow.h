#pragma once
// One learn of one row, as "Aprender" does it: the controller is asked to
// learn the item's code (showing the notice meanwhile), the code it learnt is
// read back, and the row takes it. The wire exchanges are those of the
// controller operations; only aliases, NEC commands and raw IR commands learn.
#include <string>

#include "records/RecordKind.h"

enum class LearnOutcome {
    Learnt,           // the row holds what the controller learnt
    ControllerFailed, // the controller could not be reached or refused (already shown)
    NothingLearnt,    // the controller answered but holds no code for the item
};

struct LearnResult {
    LearnOutcome outcome = LearnOutcome::NothingLearnt;
    Messages messages; // about reply lines that could not be read
};

// Whether rows of this kind can learn their code.
bool KindLearns(const RecordKind& kind);

// `row` is a row of `kind` (label, number, ...). After a failed learn an
// alias whose code was empty holds "FFFFFFFF" and a raw command without a
// code the empty raw code, as before.
LearnResult LearnRowCode(const RecordKind& kind, Row& row, const std::string& notice);

// The row's code as the learn tells it: the NEC code of an alias or NEC
// command, the raw code of a raw command.
const std::string& LearntCode(const RecordKind& kind, const Row& row);

// Whether the row holds a code: not empty, not the "FFFFFFFF" of a failed
// alias learn, not a raw code whose first byte is 0xFF (what the controller
// keeps for a number without code).
bool RowHasCode(const RecordKind& kind, const Row& row);
