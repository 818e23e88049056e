#include "review/CellStatus.h"

#include "irformats/NecFrame.h"
#include "review/ProgramReferences.h"
#include "review/WhereUsed.h"

namespace {

const int kCodeColumn = 2; // NEC commands and IR aliases alike

} // namespace

std::string CellStatusText(const ProgramView& program, int table, int row, int col)
{
    if (table < 0 || table >= static_cast<int>(program.size()))
        return {};
    const Rows& rows = *program[table].rows;
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return {};
    const char kind = program[table].kind->Letter();
    if ((kind == 'N' || kind == 'A') && col == kCodeColumn) {
        const auto frame = DecodeNecText(rows[row][col]);
        return frame ? DescribeNecFrame(*frame)
                     : "C\xF3"
                       "digo NEC no v\xE1lido: deben ser 8 cifras hexadecimales";
    }
    return WhereUsedText(program, table, row);
}

std::string DeletionQuestion(const ProgramView& program, int table, const std::vector<int>& rows)
{
    if (table < 0 || table >= static_cast<int>(program.size()))
        return {};
    const ProgramReferences references(program);
    const Rows& tableRows = *program[table].rows;
    std::string text;
    int used = 0;
    for (int row : rows) {
        const auto users = UsersOfRow(program, references, table, row);
        if (users.empty())
            continue;
        ++used;
        const Row& cells = tableRows[row];
        text += "La fila " + std::to_string(row + 1) + " (" + RowLabel(cells) + ", " + program[table].kind->Letter() +
                cells[1] + ") la usan: ";
        for (std::size_t i = 0; i < users.size(); ++i)
            text += (i ? ", " : "") + users[i];
        text += ".\n";
    }
    if (used == 0)
        return {};
    return text + (used == 1 ? "\xBF"
                               "Eliminarla de todos modos?"
                             : "\xBF"
                               "Eliminarlas de todos modos?");
}
