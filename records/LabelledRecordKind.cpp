#include "records/LabelledRecordKind.h"

#include <unordered_map>
#include <utility>

#include "program/LabelMap.h"
#include "program/TextSplit.h"
#include "records/RecordLine.h"

namespace {

constexpr int kFirstFieldColumn = 2;

// The number a record line names, as Load takes it.
std::string FirstPiece(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(' ', 1);
    if (start == std::string::npos)
        return {};
    return line.substr(start, line.find(' ', start) - start);
}

} // namespace

LabelledRecordKind::LabelledRecordKind(char letter, std::string numberHeader, std::string defaultWord)
    : letter_(letter), numberHeader_(std::move(numberHeader)), defaultWord_(std::move(defaultWord))
{
}

std::string LabelledRecordKind::RejectMessage(const std::string& line) const
{
    return BadLineMessage(line);
}

std::vector<ColumnDef> LabelledRecordKind::Columns() const
{
    std::vector<ColumnDef> columns{
        {ColumnKind::Text, "Etiqueta", {}, false},
        {ColumnKind::Text, numberHeader_, {}, false},
    };
    for (ColumnDef& column : FieldColumns())
        columns.push_back(std::move(column));
    return columns;
}

void LabelledRecordKind::Load(const ProgramLines& lines, Rows& rows, Messages& messages) const
{
    const std::string prefix{'X', letter_, 'L'};
    const LabelMap labels = BuildLabelMap(prefix, lines);
    // Rows sharing a number each keep the label line right after them.
    std::unordered_map<std::string, int> records;
    for (const std::string& line : lines)
        if (IsLineOfKind(letter_, line))
            ++records[FirstPiece(line)];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!IsLineOfKind(letter_, line))
            continue;
        const std::vector<std::string> pieces = SplitAtSpaces(line.substr(1));
        std::optional<Row> fields = ReadFields(line, pieces);
        if (!fields) {
            messages.push_back(RejectMessage(line));
            continue;
        }
        const std::string number = pieces.empty() ? std::string() : pieces[0];
        std::string label = LabelFor(labels, number, defaultWord_);
        if (records[number] > 1 && i + 1 < lines.size()) {
            const LabelMap own = BuildLabelMap(prefix, {lines[i + 1]});
            if (own.count(number))
                label = LabelFor(own, number, defaultWord_);
        }
        Row row{std::move(label), number};
        for (std::string& field : *fields)
            row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
}

ProgramLines LabelledRecordKind::Save(const Rows& rows) const
{
    ProgramLines lines;
    for (const Row& row : rows) {
        lines.push_back(letter_ + row[1] + " " + FieldsText(row));
        lines.push_back(std::string{'X', letter_, 'L'} + row[1] + "|" + row[0]);
    }
    return lines;
}

std::vector<CellCheck> LabelledRecordKind::Checks(const Rows& rows) const
{
    std::vector<CellCheck> checks;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        checks.push_back({r, 0, CellRule::Name, {}});
        checks.push_back({r, 1, CellRule::RowNumber, {}});
        AddFieldChecks(r, checks);
    }
    return checks;
}

void LabelledRecordKind::ApplyLearnReply(const std::string& number, const ProgramLines& reply, Row& row,
                                         Messages& messages) const
{
    const std::string key = letter_ + number;
    const std::vector<ColumnDef> columns = Columns();
    for (const std::string& line : reply) {
        const std::vector<std::string> whole = SplitAtSpaces(line);
        if (whole.empty() || whole[0] != key)
            continue;
        const std::optional<Row> fields = ReadFields(line, SplitAtSpaces(line.substr(1)));
        if (!fields) {
            messages.push_back(BadLineMessage(line));
            continue;
        }
        for (std::size_t col = kFirstFieldColumn; col < columns.size(); ++col) {
            if (columns[col].kind != ColumnKind::Button)
                row[col] = (*fields)[col - kFirstFieldColumn];
        }
    }
}
