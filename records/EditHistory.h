#pragma once
// The undo and redo history of a program's tables, independent of any window.
//
// The history keeps a copy of every table's rows as of the last step. A step
// is whatever changed between two recordings: Record() compares each table
// with its copy and keeps, per table that changed, the rows that were replaced
// and the rows that replaced them (the common first and last rows left out).
// Whoever changes the tables therefore needs no knowledge of undo: it changes
// rows, then records once. Begin()/End() make every change in between one
// step, however many recordings are asked for meanwhile.
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "records/RecordKind.h"

// The tables the history watches and restores, in registry order.
class EditableTables {
public:
    virtual ~EditableTables() = default;
    virtual std::size_t TableCount() const = 0;
    // The table's rows as they stand now (hidden fields included).
    virtual const Rows& CurrentRows(std::size_t table) = 0;
    // Rows [first, first + count) of the table become `rows`.
    virtual void ReplaceRows(std::size_t table, std::size_t first, std::size_t count, const Rows& rows) = 0;
};

// Rows [first, first + before.size()) of one table became `after`.
struct RowChange {
    std::size_t table = 0;
    std::size_t first = 0;
    Rows before;
    Rows after;
};

struct EditStep {
    std::vector<RowChange> changes; // in table order
};

struct EditPlace {
    std::size_t table = 0;
    std::size_t row = 0;
    std::size_t column = 0;
};

class EditHistory {
public:
    explicit EditHistory(std::size_t maxSteps = 1000);

    // Forgets every step: the tables as they stand are the saved program.
    void Reset(EditableTables& tables);

    // Records what changed since the last step as one step; false when nothing
    // changed or a group is open (the group's End records it).
    bool Record(EditableTables& tables);

    // Groups: everything changed between the outermost Begin and its End is
    // one step. Groups nest.
    void Begin();
    void End(EditableTables& tables);
    bool InGroup() const { return depth_ > 0; }

    // Changes not yet recorded are recorded first. Nothing when there is no
    // step to undo or redo.
    std::optional<EditPlace> Undo(EditableTables& tables);
    std::optional<EditPlace> Redo(EditableTables& tables);
    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }

    // The tables as they stand (changes not yet recorded are recorded first)
    // are the program as saved.
    void MarkSaved(EditableTables& tables);
    // False exactly when the recorded tables are the saved program's state,
    // reached by undo or redo as well.
    bool Modified() const;
    // Whether a step between the saved state and now changed the table.
    bool TableModified(std::size_t table) const;

    std::size_t StepCount() const { return steps_.size(); }

private:
    void Restore(EditableTables& tables, const RowChange& change, bool undo);

    std::size_t maxSteps_;
    std::vector<Rows> recorded_;
    std::deque<EditStep> steps_;
    std::size_t position_ = 0;             // steps_[0, position_) are done
    std::optional<std::size_t> saved_ = 0; // nothing when it cannot be reached
    int depth_ = 0;
};

// The change that turns `before` into `after`: the rows between their common
// first and last rows. Nothing when the two are equal.
std::optional<RowChange> DiffRows(std::size_t table, const Rows& before, const Rows& after);
