/*
 * Serves a grid straight from a borrowed Rows vector, turning each grid read or write into a field
 * access with conversion between wxString and the rows' byte text. A parallel vector, typed, holds
 * one entry per row the grid knows of, with the text as typed for cells whose characters could not
 * be encoded, so that GetValue shows that text instead of the field. Each change of row count goes
 * through ReplaceRows or RowsReplaced, which keep rows and typed the same length, pad short rows
 * from the blank row, and tell the watcher and then the grid. The grid's row count is typed's
 * size, so rows changed behind the table stay unseen until RowsReplaced.
 */
#include "tables/ListaGridTable.h"

#include <algorithm>
#include <utility>

#include "wxtext/WxText.h"

namespace {

using Diff = std::ptrdiff_t;

} // namespace

// Both references must outlive the table; typed starts empty, so the grid sees no rows yet.
ListaGridTable::ListaGridTable(RowWatcher& watcher, Rows& rows, int shownFields, Row blank)
    : watcher(watcher), shownFields(shownFields), blankRow(std::move(blank)), rows(rows)
{
}

void ListaGridTable::InsertTyped(std::size_t at, std::size_t count)
{
    // Null entries: the new rows have no cells that lost characters.
    std::vector<TypedTexts> none(count);
    typed.insert(typed.begin() + Diff(at), std::make_move_iterator(none.begin()), std::make_move_iterator(none.end()));
}

Row ListaGridTable::Filled(Row row) const
{
    // Only pads, never cuts: with a 4-field blank row, a 2-field row gets the blank's fields 2 and
    // 3.
    for (std::size_t field = row.size(); field < blankRow.size(); ++field)
        row.push_back(blankRow[field]);
    return row;
}

void ListaGridTable::TellGrid(int message, int first, int count)
{
    // Before the table is attached to a grid, or for no rows, nothing is sent.
    if (count <= 0 || !GetView())
        return;
    // The append message carries only a count; the others also need the position.
    if (message == wxGRIDTABLE_NOTIFY_ROWS_APPENDED) {
        wxGridTableMessage note(this, message, count);
        GetView()->ProcessTableMessage(note);
    } else {
        wxGridTableMessage note(this, message, first, count);
        GetView()->ProcessTableMessage(note);
    }
}

void ListaGridTable::ReplaceRows(std::size_t first, std::size_t count, const Rows& replacement)
{
    // Clamped into range: first 10 on 6 rows becomes 6 with count 0, an insert at the end.
    first = std::min(first, rows.size());
    count = std::min(count, rows.size() - first);
    // The overlap is replaced in place. With first 2 and count 3, a 5-row replacement replaces 3
    // rows and inserts 2 at row 5, while a 1-row replacement replaces 1 and deletes rows 3 and 4.
    const std::size_t kept = std::min(count, replacement.size());
    for (std::size_t i = 0; i < kept; ++i) {
        rows[first + i] = Filled(replacement[i]);
        // New text replaces anything typed, so the kept typed texts are dropped.
        typed[first + i].reset();
    }
    watcher.RowsChanged(static_cast<int>(first), static_cast<int>(kept));
    const int at = static_cast<int>(first + kept);
    if (replacement.size() > count) {
        const std::size_t added = replacement.size() - count;
        std::vector<Row> more;
        for (std::size_t i = kept; i < replacement.size(); ++i)
            more.push_back(Filled(replacement[i]));
        // Taken before the insert, since it decides whether the grid hears of an append or an
        // insert.
        const bool atEnd = first + kept == rows.size();
        rows.insert(rows.begin() + Diff(first + kept), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
        InsertTyped(first + kept, added);
        watcher.RowsInserted(at, static_cast<int>(added));
        if (atEnd)
            TellGrid(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, at, static_cast<int>(added));
        else
            TellGrid(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, at, static_cast<int>(added));
    } else if (count > replacement.size()) {
        const std::size_t gone = count - replacement.size();
        // Rows and typed lose the same range, so they stay aligned.
        rows.erase(rows.begin() + Diff(first + kept), rows.begin() + Diff(first + count));
        typed.erase(typed.begin() + Diff(first + kept), typed.begin() + Diff(first + count));
        watcher.RowsDeleted(at, static_cast<int>(gone));
        TellGrid(wxGRIDTABLE_NOTIFY_ROWS_DELETED, at, static_cast<int>(gone));
    }
}

void ListaGridTable::AssignRows(Rows replacement)
{
    // Rows is a reference, so this overwrites the borrowed rows themselves.
    rows = std::move(replacement);
    RowsReplaced();
}

void ListaGridTable::RowsReplaced()
{
    for (Row& row : rows)
        for (std::size_t field = row.size(); field < blankRow.size(); ++field)
            row.push_back(blankRow[field]);
    // The count the grid had, from typed, before typed is rebuilt below.
    const int before = GetNumberRows();
    const int after = static_cast<int>(rows.size());
    typed.clear();
    InsertTyped(0, rows.size());
    // Told as rows changed in place, then as rows that came or went at the end.
    if (after < before) {
        // From 5 rows to 3: rows 3 and 4 are deleted, and rows 0 to 2 are then reported changed.
        watcher.RowsDeleted(after, before - after);
        TellGrid(wxGRIDTABLE_NOTIFY_ROWS_DELETED, after, before - after);
    }
    watcher.RowsChanged(0, std::min(before, after));
    if (after > before) {
        // From 3 rows to 5: rows 0 to 2 change and rows 3 and 4 are appended.
        watcher.RowsInserted(before, after - before);
        TellGrid(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, before, after - before);
    }
}

bool ListaGridTable::LostCharactersAt(int row, int col) const
{
    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= typed.size())
        return true;
    const TypedTexts& texts = typed[static_cast<std::size_t>(row)];
    return texts && texts->count(col) > 0;
}

bool ListaGridTable::HoldsCell(int row, int col) const
{
    // Bounded by both vectors, so a row not yet told to the grid is never read; columns from
    // shownFields on, such as the button column, are not cells.
    const std::size_t shown = std::min(rows.size(), typed.size());
    return row >= 0 && col >= 0 && col < shownFields && static_cast<std::size_t>(row) < shown;
}

bool ListaGridTable::IsEmptyCell(int row, int col)
{
    if (!HoldsCell(row, col))
        return true;
    const Row& fields = rows[static_cast<std::size_t>(row)];
    // A row with too few fields shows that cell as empty.
    return static_cast<std::size_t>(col) >= fields.size() || fields[static_cast<std::size_t>(col)].empty();
}

wxString ListaGridTable::GetValue(int row, int col)
{
    if (IsEmptyCell(row, col))
        return wxString();
    // A cell that lost characters shows the text as typed, not its field.
    if (const TypedTexts& texts = typed[static_cast<std::size_t>(row)]) {
        const auto found = texts->find(col);
        if (found != texts->end())
            return found->second;
    }
    return ToWx(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
}

void ListaGridTable::SetValue(int row, int col, const wxString& value)
{
    if (!HoldsCell(row, col))
        return;
    bool unencodable = false;
    std::string text = FromWx(value, &unencodable);
    Row& fields = rows[static_cast<std::size_t>(row)];
    const std::size_t field = static_cast<std::size_t>(col);
    // A short row grows with empty fields up to the column written.
    if (fields.size() <= field)
        fields.resize(field + 1);
    TypedTexts& texts = typed[static_cast<std::size_t>(row)];
    const bool wasLost = texts && texts->count(col) > 0;
    // An unchanged, encodable text over a cell with nothing lost writes nothing and tells the
    // watcher nothing.
    if (fields[field] == text && !unencodable && !wasLost)
        return;
    fields[field] = std::move(text);
    // The typed text is kept while the text cannot be encoded; once encodable text replaces it,
    // the entry goes, and the map is freed when empty.
    if (unencodable) {
        if (!texts)
            texts = std::make_unique<std::map<int, wxString>>();
        (*texts)[col] = value;
    } else if (wasLost) {
        texts->erase(col);
        if (texts->empty())
            texts.reset();
    }
    watcher.RowsChanged(row, 1);
}

void ListaGridTable::Clear()
{
    for (std::size_t row = 0; row < rows.size() && row < typed.size(); ++row) {
        for (int col = 0; col < columns && static_cast<std::size_t>(col) < rows[row].size(); ++col)
            rows[row][static_cast<std::size_t>(col)].clear();
        // The row count stays the same; only cell texts and typed texts are cleared.
        typed[row].reset();
    }
    watcher.RowsChanged(0, GetNumberRows());
}

bool ListaGridTable::InsertRows(size_t pos, size_t numRows)
{
    // An insert is a replacement of zero rows by blank rows.
    ReplaceRows(pos, 0, Rows(numRows, blankRow));
    return true;
}

bool ListaGridTable::AppendRows(size_t numRows)
{
    // Appends after the rows the grid knows of, which is typed's size.
    return InsertRows(typed.size(), numRows);
}

bool ListaGridTable::DeleteRows(size_t pos, size_t numRows)
{
    // A start at or past the end fails and changes nothing; ReplaceRows clips the count.
    if (pos >= rows.size())
        return false;
    ReplaceRows(pos, numRows, {});
    return true;
}

bool ListaGridTable::AppendCols(size_t numCols)
{
    // Columns only grow; the labels vector grows with them.
    columns += static_cast<int>(numCols);
    labels.resize(static_cast<std::size_t>(columns));
    watcher.ColumnsChanged();
    if (GetView()) {
        wxGridTableMessage note(this, wxGRIDTABLE_NOTIFY_COLS_APPENDED, static_cast<int>(numCols));
        GetView()->ProcessTableMessage(note);
    }
    return true;
}

wxString ListaGridTable::GetRowLabelValue(int row)
{
    // The labels count from one: row 0 shows "1".
    return wxString::Format(wxASCII_STR("%d"), row + 1);
}

wxString ListaGridTable::GetColLabelValue(int col)
{
    return col >= 0 && col < columns ? labels[static_cast<std::size_t>(col)] : wxString();
}

void ListaGridTable::SetColLabelValue(int col, const wxString& label)
{
    if (col < 0 || col >= columns)
        return;
    labels[static_cast<std::size_t>(col)] = label;
    watcher.ColumnsChanged();
}
