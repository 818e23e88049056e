#include "records/EditHistory.h"

#include <algorithm>

namespace {

using Diff = std::ptrdiff_t;

// Rows [first, first + count) of `rows` become `replacement`.
void Splice(Rows& rows, std::size_t first, std::size_t count, const Rows& replacement)
{
    const std::size_t common = std::min(count, replacement.size());
    std::copy(replacement.begin(), replacement.begin() + Diff(common), rows.begin() + Diff(first));
    if (replacement.size() > count) {
        rows.insert(rows.begin() + Diff(first + common), replacement.begin() + Diff(common), replacement.end());
    } else if (count > replacement.size()) {
        rows.erase(rows.begin() + Diff(first + common), rows.begin() + Diff(first + count));
    }
}

EditPlace PlaceOf(const RowChange& change)
{
    EditPlace place{change.table, change.first, 0};
    if (change.before.empty() || change.after.empty())
        return place;
    const Row& before = change.before.front();
    const Row& after = change.after.front();
    std::size_t field = 0;
    while (field < before.size() && field < after.size() && before[field] == after[field])
        ++field;
    if (field < before.size() || field < after.size())
        place.column = field;
    return place;
}

} // namespace

std::optional<RowChange> DiffRows(std::size_t table, const Rows& before, const Rows& after)
{
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    if (head == before.size() && head == after.size())
        return std::nullopt;
    std::size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    RowChange change;
    change.table = table;
    change.first = head;
    change.before.assign(before.begin() + Diff(head), before.end() - Diff(tail));
    change.after.assign(after.begin() + Diff(head), after.end() - Diff(tail));
    return change;
}

EditHistory::EditHistory(std::size_t maxSteps) : maxSteps_(std::max<std::size_t>(maxSteps, 1)) {}

void EditHistory::Reset(EditableTables& tables)
{
    recorded_.clear();
    for (std::size_t table = 0; table < tables.TableCount(); ++table)
        recorded_.push_back(tables.CurrentRows(table));
    steps_.clear();
    position_ = 0;
    saved_ = 0;
}

bool EditHistory::Record(EditableTables& tables)
{
    if (depth_ > 0)
        return false;
    // Other tables than the ones recorded: a new program, with no history.
    if (recorded_.size() != tables.TableCount()) {
        Reset(tables);
        return false;
    }
    EditStep step;
    for (std::size_t table = 0; table < recorded_.size(); ++table) {
        std::optional<RowChange> change = DiffRows(table, recorded_[table], tables.CurrentRows(table));
        if (!change)
            continue;
        Splice(recorded_[table], change->first, change->before.size(), change->after);
        step.changes.push_back(std::move(*change));
    }
    if (step.changes.empty())
        return false;

    // A new step ends every step that was undone; the saved state may go with them.
    steps_.erase(steps_.begin() + Diff(position_), steps_.end());
    if (saved_ && *saved_ > position_)
        saved_.reset();
    steps_.push_back(std::move(step));
    ++position_;
    if (steps_.size() > maxSteps_) {
        steps_.pop_front();
        --position_;
        if (saved_) {
            if (*saved_ == 0)
                saved_.reset();
            else
                --*saved_;
        }
    }
    return true;
}

void EditHistory::Begin()
{
    ++depth_;
}

void EditHistory::End(EditableTables& tables)
{
    if (depth_ > 0)
        --depth_;
    if (depth_ == 0)
        Record(tables);
}

void EditHistory::Restore(EditableTables& tables, const RowChange& change, bool undo)
{
    const Rows& from = undo ? change.after : change.before;
    const Rows& to = undo ? change.before : change.after;
    tables.ReplaceRows(change.table, change.first, from.size(), to);
    Splice(recorded_[change.table], change.first, from.size(), to);
}

std::optional<EditPlace> EditHistory::Undo(EditableTables& tables)
{
    Record(tables);
    if (depth_ > 0 || !CanUndo())
        return std::nullopt;
    const EditStep& step = steps_[position_ - 1];
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change)
        Restore(tables, *change, true);
    --position_;
    return PlaceOf(step.changes.front());
}

std::optional<EditPlace> EditHistory::Redo(EditableTables& tables)
{
    Record(tables);
    if (depth_ > 0 || !CanRedo())
        return std::nullopt;
    const EditStep& step = steps_[position_];
    for (const RowChange& change : step.changes)
        Restore(tables, change, false);
    ++position_;
    return PlaceOf(step.changes.front());
}

void EditHistory::MarkSaved(EditableTables& tables)
{
    Record(tables);
    saved_ = position_;
}

bool EditHistory::Modified() const
{
    return !saved_ || *saved_ != position_;
}

bool EditHistory::TableModified(std::size_t table) const
{
    if (!saved_)
        return true;
    const std::size_t from = std::min(*saved_, position_);
    const std::size_t to = std::max(*saved_, position_);
    for (std::size_t index = from; index < to; ++index) {
        for (const RowChange& change : steps_[index].changes)
            if (change.table == table)
                return true;
    }
    return false;
}
