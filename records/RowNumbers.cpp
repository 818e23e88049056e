#include "records/RowNumbers.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

bool AllDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The decimal number one greater, as text without leading zeros.
std::string Increment(std::string number)
{
    for (std::size_t i = number.size(); i-- > 0;) {
        if (number[i] != '9') {
            ++number[i];
            return number;
        }
        number[i] = '0';
    }
    return "1" + number;
}

std::string_view KeyView(std::string_view number)
{
    if (number.find_first_not_of("0123456789") != std::string_view::npos)
        return number;
    const std::size_t first = number.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : number.substr(first);
}

} // namespace

std::string NumberKey(const std::string& number)
{
    if (!AllDigits(number))
        return number;
    const std::size_t first = number.find_first_not_of('0');
    return first == std::string::npos ? "0" : number.substr(first);
}

UsedNumbers::UsedNumbers(const Rows& rows, int numberColumn)
{
    const auto column = static_cast<std::size_t>(numberColumn);
    for (const Row& row : rows)
        if (column < row.size())
            Add(row[column]);
}

std::string UsedNumbers::TakeNextFree(const std::string& number)
{
    std::string candidate = AllDigits(number) ? NumberKey(number) : "0";
    do
        candidate = Increment(candidate);
    while (Uses(candidate));
    Add(candidate);
    return candidate;
}

void GiveFreeNumbers(const RecordKind& kind, const Rows& table, Rows& added, std::vector<Renumbered>* renumbered)
{
    const auto column = static_cast<std::size_t>(kind.NumberColumn());
    UsedNumbers used(table, kind.NumberColumn());
    for (Row& row : added) {
        std::string& number = row.at(column);
        if (!used.Uses(number)) {
            used.Add(number);
            continue;
        }
        const std::string from = number;
        number = used.TakeNextFree(from);
        if (renumbered)
            renumbered->push_back({kind.Letter(), from, number});
    }
}

void AppendWithFreeNumbers(const RecordKind& kind, Rows added, Rows& table, std::vector<Renumbered>& renumbered)
{
    GiveFreeNumbers(kind, table, added, &renumbered);
    table.insert(table.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

const char* const kRenumberedHeading = "Filas con un n\u00famero ya usado, renumeradas:";

std::string RenumberedText(const Renumbered& row, const std::string& fileName)
{
    const std::string slash = "/\\";
    const std::size_t base = fileName.find_last_of(slash);
    const std::string name = base == std::string::npos ? fileName : fileName.substr(base + 1);
    return row.letter + row.from + " de " + name + " \u2192 " + row.letter + row.to;
}

std::vector<std::string> SharedNumberWarnings(const RecordKind& kind, const Rows& rows)
{
    const auto column = static_cast<std::size_t>(kind.NumberColumn());
    // Save asks this of every table: the usual answer, none, costs no copy.
    std::unordered_set<std::string_view> keys;
    keys.reserve(rows.size());
    bool shared = false;
    for (const Row& row : rows)
        if (column < row.size() && !row[column].empty() && !keys.insert(KeyView(row[column])).second)
            shared = true;
    if (!shared)
        return {};
    std::vector<std::string> numbers;
    numbers.reserve(rows.size());
    for (const Row& row : rows)
        numbers.push_back(column < row.size() ? row[column] : std::string());
    return SharedNumberWarnings(kind, numbers);
}

std::vector<std::string> SharedNumberWarnings(const RecordKind& kind, const std::vector<std::string>& numbers)
{
    std::map<std::string, std::vector<std::size_t>> rowsOf;
    for (std::size_t r = 0; r < numbers.size(); ++r)
        if (!numbers[r].empty())
            rowsOf[NumberKey(numbers[r])].push_back(r + 1);
    std::vector<std::pair<std::size_t, std::string>> warnings;
    for (const auto& [number, at] : rowsOf) {
        if (at.size() < 2)
            continue;
        std::string list;
        for (std::size_t i = 0; i < at.size(); ++i)
            list += (i == 0 ? "" : i + 1 == at.size() ? " y " : ", ") + std::to_string(at[i]);
        warnings.emplace_back(at.front(), "Aviso: el n\xFAmero " + numbers[at.front() - 1] + " est\xE1 en las filas " +
                                              list + " de " + kind.Title() +
                                              ": el controlador guarda un solo registro por n\xFAmero.");
    }
    std::sort(warnings.begin(), warnings.end());
    std::vector<std::string> texts;
    for (auto& warning : warnings)
        texts.push_back(std::move(warning.second));
    return texts;
}

std::string NumberAfterHighest(const Rows& rows, int numberColumn)
{
    std::string highest = "0";
    const auto column = static_cast<std::size_t>(numberColumn);
    for (const Row& row : rows) {
        if (numberColumn < 0 || column >= row.size() || !AllDigits(row[column]))
            continue;
        const std::string key = NumberKey(row[column]);
        if (key.size() > highest.size() || (key.size() == highest.size() && key > highest))
            highest = key;
    }
    return Increment(highest);
}

Row NewNumberedRow(const RecordKind& kind, const Rows& rows)
{
    Row row = kind.NewRow();
    const int column = kind.NumberColumn();
    if (kind.HasRowButtons() && column >= 0 && static_cast<std::size_t>(column) < row.size() &&
        row[static_cast<std::size_t>(column)].empty())
        row[static_cast<std::size_t>(column)] = NumberAfterHighest(rows, column);
    return row;
}
