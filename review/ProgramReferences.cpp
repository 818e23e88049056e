#include "review/ProgramReferences.h"

#include "review/MacroSteps.h"

namespace {

const std::vector<int> kNone;

void AddOnce(std::vector<int>& rows, int row)
{
    if (rows.empty() || rows.back() != row)
        rows.push_back(row);
}

} // namespace

ProgramReferences::ProgramReferences(const ProgramView& program)
{
    for (const TableView& table : program) {
        const char kind = table.kind->Letter();
        if (!IsNumberedKind(kind))
            continue;
        const Rows& rows = *table.rows;
        NumberIndex& index = numbered_[static_cast<unsigned char>(kind) & 127];
        index.reserve(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            index[NormalNumber(rows[r][1])].push_back(static_cast<int>(r));
    }
    const int macros = TableOfKind(program, 'M');
    if (macros >= 0) {
        const Rows& rows = *program[macros].rows;
        macroSteps_.reserve(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            macroSteps_.push_back(ReadMacroSteps(rows[r][2]));
            for (const MacroStep& step : macroSteps_.back())
                if (ReferencedKind(step.letter) && !step.number.empty())
                    AddOnce(users_[static_cast<unsigned char>(step.letter) & 127][NormalNumber(step.number)],
                            static_cast<int>(r));
        }
    }
    const int buttons = TableOfKind(program, 'B');
    if (buttons >= 0) {
        const Rows& rows = *program[buttons].rows;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const std::string& number : ReadMacroList(rows[r][3]))
                AddOnce(users_[static_cast<unsigned char>('M')][NormalNumber(number)], static_cast<int>(r));
    }
}

const std::vector<int>& ProgramReferences::RowsNumbered(char kind, const std::string& number) const
{
    const NumberIndex& index = numbered_[static_cast<unsigned char>(kind) & 127];
    const auto rows = index.find(NormalNumber(number));
    return rows == index.end() ? kNone : rows->second;
}

const std::vector<int>& ProgramReferences::UsersOf(char kind, const std::string& number) const
{
    const NumberIndex& index = users_[static_cast<unsigned char>(kind) & 127];
    const auto rows = index.find(NormalNumber(number));
    return rows == index.end() ? kNone : rows->second;
}
