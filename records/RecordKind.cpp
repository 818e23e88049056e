#include "records/RecordKind.h"

Row RecordKind::NewRow() const
{
    return Row(static_cast<std::size_t>(ColumnCount() + HiddenFields()));
}

void RecordKind::Merge(const ProgramLines& lines, Rows& rows, Messages& messages) const
{
    if (TakesMerge())
        Load(lines, rows, messages);
}

std::string RecordKind::TestTarget(const Row& row) const
{
    return std::string(1, Letter()) + row.at(static_cast<std::size_t>(NumberColumn()));
}

bool CheckFails(const CellCheck& check, const Rows& rows, const LostCharacters& lost)
{
    if (check.row < 0 || check.col < 0 || static_cast<std::size_t>(check.row) >= rows.size())
        return true;
    const Row& row = rows[static_cast<std::size_t>(check.row)];
    if (static_cast<std::size_t>(check.col) >= row.size())
        return true;
    if (lost && RejectsUnencodableWithOwnMessage(check.rule) && lost(check.row, check.col))
        return true;
    return BrokenRule(check.rule, row[static_cast<std::size_t>(check.col)], check.choices).has_value();
}

std::optional<CellFault> FirstFault(const RecordKind& kind, const Rows& rows)
{
    for (const CellCheck& check : kind.Checks(rows)) {
        const std::string& text = rows.at(static_cast<std::size_t>(check.row)).at(static_cast<std::size_t>(check.col));
        if (auto reason = BrokenRule(check.rule, text, check.choices)) {
            return CellFault{check.row, check.col, SintaxErrorMessage(*reason)};
        }
    }
    return std::nullopt;
}

std::vector<CellFault> RowFaults(const RecordKind& kind, const Rows& rows)
{
    std::vector<std::optional<CellFault>> byRow(rows.size());
    for (const CellCheck& check : kind.Checks(rows)) {
        std::optional<CellFault>& fault = byRow.at(static_cast<std::size_t>(check.row));
        if (fault)
            continue;
        const std::string& text = rows[static_cast<std::size_t>(check.row)].at(static_cast<std::size_t>(check.col));
        if (auto reason = BrokenRule(check.rule, text, check.choices))
            fault = CellFault{check.row, check.col, SintaxErrorMessage(*reason)};
    }
    std::vector<CellFault> faults;
    for (std::optional<CellFault>& fault : byRow)
        if (fault)
            faults.push_back(std::move(*fault));
    return faults;
}
