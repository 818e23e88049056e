#include "records/ProgramDocument.h"

#include <utility>

#include "program/LabelMap.h"
#include "records/LabelledRecordKind.h"

ProgramDocument::ProgramDocument() : ProgramDocument(AllRecordKinds()) {}

ProgramDocument::ProgramDocument(std::vector<const RecordKind*> kinds) : kinds_(std::move(kinds))
{
    for (const RecordKind* kind : kinds_)
        tables_.push_back(kind->InitialRows());
}

void ProgramDocument::ClearAll()
{
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        tables_[i] = kinds_[i]->InitialRows();
}

void ProgramDocument::LoadAll(const ProgramLines& lines, Messages& messages)
{
    for (int i = 0; i < TableCount(); ++i)
        LoadTable(i, lines, messages);
}

void ProgramDocument::LoadTable(int table, const ProgramLines& lines, Messages& messages)
{
    const auto i = static_cast<std::size_t>(table);
    kinds_[i]->Load(lines, tables_[i], messages);
}

void ProgramDocument::MergeAll(const ProgramLines& lines, Messages& messages, std::vector<Renumbered>* renumbered)
{
    std::vector<Renumbered> changed;
    for (int i = 0; i < TableCount(); ++i)
        MergeTable(i, lines, messages, changed);
    if (renumbered)
        renumbered->insert(renumbered->end(), changed.begin(), changed.end());
}

void ProgramDocument::MergeTable(int table, const ProgramLines& lines, Messages& messages,
                                 std::vector<Renumbered>& renumbered)
{
    const auto i = static_cast<std::size_t>(table);
    if (!kinds_[i]->TakesMerge())
        return;
    Rows added;
    kinds_[i]->Merge(lines, added, messages);
    AppendWithFreeNumbers(*kinds_[i], std::move(added), tables_[i], renumbered);
}

ProgramLines ProgramDocument::Collect(bool excludeLabels) const
{
    std::vector<ProgramLines> tables;
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        tables.push_back(kinds_[i]->Save(tables_[i]));
    return JoinTableLines(std::move(tables), excludeLabels);
}

Messages ProgramDocument::SharedNumberWarnings() const
{
    Messages warnings;
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        if (!dynamic_cast<const LabelledRecordKind*>(kinds_[i]))
            continue;
        for (std::string& warning : ::SharedNumberWarnings(*kinds_[i], tables_[i]))
            warnings.push_back(std::move(warning));
    }
    return warnings;
}

std::optional<DocumentFault> ProgramDocument::Validate() const
{
    std::vector<TableToCheck> tables;
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        tables.push_back({kinds_[i], &tables_[i], {}});
    const std::optional<FailingCheck> failing = FirstFailingCheck(tables);
    if (!failing)
        return std::nullopt;
    const auto table = static_cast<std::size_t>(failing->table);
    return DocumentFault{failing->table, *FirstFault(*kinds_[table], tables_[table])};
}

ProgramLines JoinTableLines(std::vector<ProgramLines> tables, bool excludeLabels)
{
    ProgramLines program;
    for (ProgramLines& table : tables) {
        for (std::string& line : table) {
            if (excludeLabels && IsLabelLine(line))
                continue;
            program.push_back(std::move(line));
        }
    }
    return program;
}

std::optional<FailingCheck> FirstFailingCheck(const std::vector<TableToCheck>& tables)
{
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const TableToCheck& table = tables[i];
        if (!table.rows)
            continue;
        for (CellCheck& check : table.kind->Checks(*table.rows)) {
            if (CheckFails(check, *table.rows, table.lost))
                return FailingCheck{static_cast<int>(i), std::move(check)};
        }
    }
    return std::nullopt;
}
