#pragma once
// Finding text in a program's tables, window-free: the cells are searched
// table by table, row by row, column by column, ignoring case (accented
// capitals included), and the search goes round from the last cell to the
// first.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "records/RecordKind.h"

struct CellRef {
    std::size_t table = 0;
    std::size_t row = 0;
    std::size_t column = 0;
    bool operator==(const CellRef& other) const
    {
        return table == other.table && row == other.row && column == other.column;
    }
};

// One table to search: its rows and how many of their fields are cells the
// user sees (hidden fields after them are not searched).
struct SearchedTable {
    const Rows* rows = nullptr;
    std::size_t columns = 0;
};

// The text folded for comparison (Windows-1252): letters in lower case.
std::string FoldCase(const std::string& text);

// The next cell after `from` (the previous one before it when `forward` is
// false) whose text holds `needle`; `from` itself last. Nothing when no cell
// holds it or the needle is empty.
std::optional<CellRef> FindCell(const std::vector<SearchedTable>& tables, const std::string& needle,
                                const CellRef& from, bool forward);
