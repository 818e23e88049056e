#include "records/FindText.h"

namespace {

char FoldChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z')
        return static_cast<char>(byte + 32);
    // À..Þ but × are the capitals of à..þ.
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)
        return static_cast<char>(byte + 32);
    if (byte == 0x8A || byte == 0x8C || byte == 0x8E)
        return static_cast<char>(byte + 16); // Š Œ Ž
    if (byte == 0x9F)
        return static_cast<char>(0xFF); // Ÿ
    return c;
}

bool Holds(const std::string& text, const std::string& foldedNeedle)
{
    if (text.size() < foldedNeedle.size())
        return false;
    for (std::size_t start = 0; start + foldedNeedle.size() <= text.size(); ++start) {
        std::size_t k = 0;
        while (k < foldedNeedle.size() && FoldChar(text[start + k]) == foldedNeedle[k])
            ++k;
        if (k == foldedNeedle.size())
            return true;
    }
    return false;
}

} // namespace

std::string FoldCase(const std::string& text)
{
    std::string folded = text;
    for (char& c : folded)
        c = FoldChar(c);
    return folded;
}

std::optional<CellRef> FindCell(const std::vector<SearchedTable>& tables, const std::string& needle,
                                const CellRef& from, bool forward)
{
    if (needle.empty() || tables.empty())
        return std::nullopt;
    const std::string folded = FoldCase(needle);
    // Every cell in search order as one sequence of positions: each table's
    // rows times its columns, tables one after another.
    std::vector<std::size_t> starts;
    std::size_t total = 0;
    for (const SearchedTable& table : tables) {
        starts.push_back(total);
        total += (table.rows ? table.rows->size() : 0) * table.columns;
    }
    if (total == 0)
        return std::nullopt;
    auto cellAt = [&](std::size_t position) {
        std::size_t table = tables.size() - 1;
        while (starts[table] > position)
            --table;
        const std::size_t offset = position - starts[table];
        return CellRef{table, offset / tables[table].columns, offset % tables[table].columns};
    };
    std::size_t origin = 0;
    if (from.table < tables.size() && tables[from.table].columns > 0)
        origin = std::min(total - 1, starts[from.table] + from.row * tables[from.table].columns +
                                         std::min(from.column, tables[from.table].columns - 1));
    for (std::size_t step = 1; step <= total; ++step) {
        const std::size_t position = forward ? (origin + step) % total : (origin + total - step % total) % total;
        const CellRef cell = cellAt(position);
        const Row& row = (*tables[cell.table].rows)[cell.row];
        if (cell.column < row.size() && Holds(row[cell.column], folded))
            return cell;
    }
    return std::nullopt;
}
