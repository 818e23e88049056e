#include "records/ProgramCheck.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "program/ProgramFile.h"
#include "program/TextSplit.h"
#include "records/LabelledRecordKind.h"
#include "records/RecordLine.h"
#include "records/RowNumbers.h"
#include "records/UnreadLines.h"

namespace {

// The label lines of one kind, by the number they name (the text between
// the prefix and the first "|"), in file order within each number.
class LabelLines {
public:
    LabelLines(const std::vector<std::string_view>& lines, const std::string& prefix)
    {
        for (std::string_view line : lines) {
            if (line.size() <= prefix.size() || line.compare(0, prefix.size(), prefix) != 0)
                continue;
            const std::string_view rest = line.substr(prefix.size());
            byNumber.emplace_back(rest.substr(0, rest.find('|')), line);
        }
        std::stable_sort(byNumber.begin(), byNumber.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
    }

    void AppendFor(std::string_view number, ProgramLines& chunk) const
    {
        auto at = std::lower_bound(byNumber.begin(), byNumber.end(), number,
                                   [](const Entry& entry, std::string_view key) { return entry.first < key; });
        for (; at != byNumber.end() && at->first == number; ++at)
            chunk.emplace_back(at->second);
    }

private:
    using Entry = std::pair<std::string_view, std::string_view>;
    std::vector<Entry> byNumber;
};

// The number a record line names: its first piece after the letter, as the
// kind itself takes it when loading.
std::string RecordNumber(const std::string& line)
{
    const std::vector<std::string> pieces = SplitAtSpaces(line.substr(1));
    return pieces.empty() ? std::string() : pieces[0];
}

void Keep(std::optional<CellFault> found, int table, int firstRow, std::optional<DocumentFault>& fault)
{
    if (!found || fault)
        return;
    found->row += firstRow;
    fault = DocumentFault{table, std::move(*found)};
}

// A numbered kind, in chunks of records, each with the label lines of its
// numbers: the label of a row is the same as with the whole program at hand.
void CheckNumbered(const RecordKind& kind, int table, const std::vector<std::string_view>& lines,
                   std::size_t recordsAtATime, ProgramCheck& check)
{
    const LabelLines labels(lines, std::string{'X', kind.Letter(), 'L'});
    int firstRow = 0;
    std::vector<std::string> numbers;
    std::vector<std::string_view> records;
    auto flush = [&] {
        ProgramLines chunk;
        for (std::string_view record : records)
            chunk.emplace_back(record);
        const std::size_t recordCount = chunk.size();
        for (std::size_t i = 0; i < recordCount; ++i)
            labels.AppendFor(RecordNumber(chunk[i]), chunk);
        Rows rows;
        kind.Load(chunk, rows, check.messages);
        if (!check.fault)
            Keep(FirstFault(kind, rows), table, firstRow, check.fault);
        firstRow += static_cast<int>(rows.size());
        for (Row& row : rows)
            numbers.push_back(std::move(row[1]));
        records.clear();
    };
    for (std::string_view line : lines) {
        if (line[0] != kind.Letter())
            continue;
        records.push_back(line);
        if (records.size() == recordsAtATime)
            flush();
    }
    if (!records.empty())
        flush();
    for (std::string& warning : SharedNumberWarnings(kind, numbers))
        check.sharedNumbers.push_back(std::move(warning));
}

// Any other kind takes all its lines at once (its table is small and fixed).
void CheckWhole(const RecordKind& kind, int table, const std::vector<std::string_view>& lines, ProgramCheck& check)
{
    ProgramLines own;
    for (std::string_view line : lines)
        if (line[0] == kind.Letter())
            own.emplace_back(line);
    Rows rows = kind.InitialRows();
    kind.Load(own, rows, check.messages);
    if (!check.fault)
        Keep(FirstFault(kind, rows), table, 0, check.fault);
}

} // namespace

ProgramCheck CheckProgramText(const std::string& text, std::size_t recordsAtATime)
{
    std::vector<std::string_view> lines;
    std::vector<std::size_t> fileLines;
    ForEachProgramLine(text, [&](std::string_view line, std::size_t number) {
        lines.push_back(line);
        fileLines.push_back(number);
    });
    ProgramCheck check;
    for (const UnreadLine& unread : UnreadLines(lines))
        check.unread.push_back(UnreadLineText(fileLines[unread.index], lines[unread.index], unread.reason));
    const std::vector<const RecordKind*>& kinds = AllRecordKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int table = static_cast<int>(i);
        if (dynamic_cast<const LabelledRecordKind*>(kinds[i]) && kinds[i]->InitialRows().empty())
            CheckNumbered(*kinds[i], table, lines, std::max<std::size_t>(recordsAtATime, 1), check);
        else
            CheckWhole(*kinds[i], table, lines, check);
    }
    return check;
}
