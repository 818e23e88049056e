#include "review/ProgramReferences.h"

#include "review/MacroSteps.h"

namespace {

const std::vector<int> kNone;

void AddOnce(std::vector<int>& rows, int row)
{
    if (rows.empty() || rows.back() != row)
        rows.push_back(row);
}

}  // namespace

ProgramReferences::ProgramReferences(const ProgramView& program)
{
    for (const TableView& table : program) {
        const char kind = table.kind->Letter();
        if (!IsNumberedKind(kind))
            continue;
        const Rows& rows = *table.rows;
        for (std::size_t r = 0; r < rows.size(); ++r)
            numbered_[kind][NormalNumber(rows[r][1])].push_back(static_cast<int>(r));
    }
    const int macros = TableOfKind(program, 'M');
    if (macros >= 0) {
        const Rows& rows = *program[macros].rows;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const MacroStep& step : ReadMacroSteps(rows[r][2]))
                if (ReferencedKind(step.letter) && !step.number.empty())
                    AddOnce(users_[step.letter][NormalNumber(step.number)], static_cast<int>(r));
    }
    const int buttons = TableOfKind(program, 'B');
    if (buttons >= 0) {
        const Rows& rows = *program[buttons].rows;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const std::string& number : ReadMacroList(rows[r][3]))
                AddOnce(users_['M'][NormalNumber(number)], static_cast<int>(r));
    }
}

const std::vector<int>& ProgramReferences::RowsNumbered(char kind, const std::string& number) const
{
    const auto table = numbered_.find(kind);
    if (table == numbered_.end())
        return kNone;
    const auto rows = table->second.find(NormalNumber(number));
    return rows == table->second.end() ? kNone : rows->second;
}

const std::vector<int>& ProgramReferences::UsersOf(char kind, const std::string& number) const
{
    const auto table = users_.find(kind);
    if (table == users_.end())
        return kNone;
    const auto rows = table->second.find(NormalNumber(number));
    return rows == table->second.end() ? kNone : rows->second;
}
