#pragma once
// "Aprender" on one row of a table that learns codes (aliases, NEC commands,
// raw IR commands), and "Aprender vacíos" over all its rows without a code.
#include <optional>
#include <string>

#include "learn/LearnFlow.h"

class RecordLista;

struct LearnedRow {
    LearnOutcome outcome = LearnOutcome::NothingLearnt;
    std::string status; // what came back, as the status bar shows it
};

// The row's number is checked first (a bad one is shown, nothing is sent and
// nothing is returned). Then the controller learns the code while the notice
// names the row's key, the row takes what came back, and the status bar says
// what it was (or that the learn failed).
std::optional<LearnedRow> LearnTableRow(RecordLista& table, int row);

// Every row without a code, top to bottom, learns as "Aprender" does; after
// each, the user sees what came back and goes on, repeats or stops (after a
// failure: repeats, skips or stops). Rows learnt stay learnt when the user
// stops. Returns how many rows learnt a code.
int LearnEmptyRows(RecordLista& table);
