#include "review/ProgramDifferences.h"

#include <map>
#include <utility>

#include "link/ReadBack.h"
#include "program/TextSplit.h"
#include "records/RecordKind.h"

namespace {

// Longer lines (raw IR codes) are cut, and the place where two of them part
// is told.
const std::size_t kShownLength = 60;

// The item a line stands for: letter and number, or "R" and the parameter.
std::string ItemOf(const std::string& line)
{
    const std::vector<std::string> pieces = SplitAtSpaces(line.substr(1));
    const std::string first = pieces.empty() ? std::string() : pieces[0];
    return line[0] == 'R' ? "R " + first : line.substr(0, 1) + first;
}

std::string Shown(const std::string& line)
{
    if (line.size() <= kShownLength)
        return "\xAB" + line + "\xBB";
    return "\xAB" + line.substr(0, kShownLength - 1) + "\x85\xBB";
}

// Rows of one table: the lines of both sides, matched by item, each once.
std::vector<RowDifference> CompareTable(const ProgramLines& program, const ProgramLines& controller)
{
    std::multimap<std::string, std::size_t> unmatched; // item -> index in controller
    for (std::size_t i = 0; i < controller.size(); ++i)
        unmatched.emplace(ItemOf(controller[i]), i);
    std::vector<bool> matched(controller.size(), false);

    std::vector<RowDifference> rows;
    for (const std::string& line : program) {
        const std::string item = ItemOf(line);
        const auto found = unmatched.find(item);
        if (found == unmatched.end()) {
            rows.push_back({item, line, std::string()});
            continue;
        }
        const std::string& theirs = controller[found->second];
        matched[found->second] = true;
        unmatched.erase(found);
        if (theirs != line)
            rows.push_back({item, line, theirs});
    }
    for (std::size_t i = 0; i < controller.size(); ++i) {
        if (!matched[i])
            rows.push_back({ItemOf(controller[i]), std::string(), controller[i]});
    }
    return rows;
}

ProgramLines LinesOfKind(const ProgramLines& lines, char letter)
{
    ProgramLines own;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == letter)
            own.push_back(line);
    }
    return own;
}

std::string RowText(const RowDifference& row, const std::string& programName)
{
    std::string text = "  " + row.item + ": ";
    if (row.controller.empty())
        return text + "solo en " + programName + ", " + Shown(row.program);
    if (row.program.empty())
        return text + "solo en el controlador, " + Shown(row.controller);
    text += "en " + programName + " " + Shown(row.program) + ", en el controlador " + Shown(row.controller);
    if (Shown(row.program) == Shown(row.controller)) {
        std::size_t at = 0;
        while (at < row.program.size() && at < row.controller.size() && row.program[at] == row.controller[at])
            ++at;
        text +=
            " (distintos desde el car\xE1"
            "cter " +
            std::to_string(at + 1) + ")";
    }
    return text;
}

} // namespace

std::vector<TableDifferences> ProgramDifferences(const ProgramLines& program, const ProgramLines& controller)
{
    const ProgramLines expected = ExpectedReadBack(program);
    std::vector<TableDifferences> tables;
    for (const RecordKind* kind : AllRecordKinds()) {
        std::vector<RowDifference> rows =
            CompareTable(LinesOfKind(expected, kind->Letter()), LinesOfKind(controller, kind->Letter()));
        if (!rows.empty())
            tables.push_back({kind->Title(), std::move(rows)});
    }
    return tables;
}

std::vector<std::string> DifferencesText(const std::vector<TableDifferences>& tables, const std::string& programName)
{
    std::vector<std::string> lines;
    for (const TableDifferences& table : tables) {
        lines.push_back(table.title);
        for (const RowDifference& row : table.rows)
            lines.push_back(RowText(row, programName));
    }
    return lines;
}
