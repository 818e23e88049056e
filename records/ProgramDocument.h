#pragma once
// A whole program without windows: one table of rows per record kind, in
// registry order (B, M, N, C, S, V, A, R). Loading, merging, collecting and
// checking a whole program happen here, for the command-line tool and for the
// editor, whose main window owns one document and whose tables show its rows.
#include <optional>
#include <vector>

#include "program/ProgramLines.h"
#include "records/RecordKind.h"
#include "records/RowNumbers.h"

struct DocumentFault {
    int table = 0; // index in registry order
    CellFault fault;
};

class ProgramDocument {
public:
    // Every table starts with its kind's initial rows.
    ProgramDocument();
    // The same over other kinds, in this order.
    explicit ProgramDocument(std::vector<const RecordKind*> kinds);

    int TableCount() const { return static_cast<int>(tables_.size()); }
    const RecordKind& Kind(int table) const { return *kinds_[table]; }
    Rows& Table(int table) { return tables_[table]; }
    const Rows& Table(int table) const { return tables_[table]; }

    // Every table back to its kind's initial rows.
    void ClearAll();

    // Each kind reads its lines into its table, in registry order. Nothing is
    // cleared first: a new program starts from a cleared document (NewProgram.h).
    void LoadAll(const ProgramLines& lines, Messages& messages);
    // The same for one table.
    void LoadTable(int table, const ProgramLines& lines, Messages& messages);

    // Each kind that takes part in Merge appends the rows it reads; a row
    // whose number its table already uses takes the next free number, with
    // its label (RowNumbers.h), and is added to `renumbered` when given.
    void MergeAll(const ProgramLines& lines, Messages& messages, std::vector<Renumbered>* renumbered = nullptr);
    // The same for one table; nothing when its kind takes no part in Merge.
    void MergeTable(int table, const ProgramLines& lines, Messages& messages, std::vector<Renumbered>& renumbered);

    // The whole program; label lines (first character "X") left out when asked.
    ProgramLines Collect(bool excludeLabels) const;

    // A warning for each number that rows of a numbered table share
    // (RowNumbers.h), tables in registry order.
    Messages SharedNumberWarnings() const;

    // The first bad cell, tables in registry order.
    std::optional<DocumentFault> Validate() const;

private:
    std::vector<const RecordKind*> kinds_;
    std::vector<Rows> tables_;
};

// The whole program from the lines of each table (its kind's Save of its
// rows), tables in order; label lines left out when asked.
ProgramLines JoinTableLines(std::vector<ProgramLines> tables, bool excludeLabels);

// One table as the whole-program check sees it. `rows` is null for a table
// known to pass as it stands; `lost` tells the cells typed with characters
// the code page cannot hold.
struct TableToCheck {
    const RecordKind* kind = nullptr;
    const Rows* rows = nullptr;
    LostCharacters lost;
};

struct FailingCheck {
    int table = 0;
    CellCheck check;
};

// The first failing check of the tables, in their order: each kind's checks
// in its checking order.
std::optional<FailingCheck> FirstFailingCheck(const std::vector<TableToCheck>& tables);
