#pragma once
// One table of the program as its grid shows it. The grid asks for a cell's
// text when it draws it and hands back what the user typed, straight from
// and into the rows it is given (a table of the program's document:
// Windows-1252, hidden fields after the shown ones); nothing is copied.
// Whoever keeps something per row (the fitter) hears which rows changed,
// came or went.
#include <map>
#include <memory>
#include <vector>

#include <wx/grid.h>

#include "records/RecordKind.h"

class RowWatcher {
public:
    virtual ~RowWatcher() = default;
    virtual void RowsChanged(int first, int count) = 0;
    virtual void RowsInserted(int first, int count) = 0;
    virtual void RowsDeleted(int first, int count) = 0;
    virtual void ColumnsChanged() = 0;
};

class ListaGridTable : public wxGridTableBase {
public:
    // The first `shownFields` fields of a row are its cells; the columns
    // after them (the "Probar" buttons) show nothing. `blank` is a new row:
    // its fields also fill out shorter rows given. The grid shows none of
    // `rows` until told (RowsReplaced).
    ListaGridTable(RowWatcher& watcher, Rows& rows, int shownFields, Row blank = {});

    void SetBlankRow(Row blank) { blankRow = std::move(blank); }

    // Rows [first, first + count) become `replacement`; the grid hears of
    // rows that came or went.
    void ReplaceRows(std::size_t first, std::size_t count, const Rows& replacement);
    void AssignRows(Rows replacement);
    // The rows were replaced as a whole behind the grid's back (a load or a
    // merge into the document): the grid shows them now.
    void RowsReplaced();

    // Whether the text typed into the cell held characters the code page
    // cannot hold. Such a cell keeps showing the text as typed, so that the
    // check names the character; its field holds '?' in its place.
    bool LostCharactersAt(int row, int col) const;

    // The rows the grid was told of.
    int GetNumberRows() override { return static_cast<int>(typed.size()); }
    int GetNumberCols() override { return columns; }
    bool IsEmptyCell(int row, int col) override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    void Clear() override;
    bool InsertRows(size_t pos, size_t numRows) override;
    bool AppendRows(size_t numRows) override;
    bool DeleteRows(size_t pos, size_t numRows) override;
    bool AppendCols(size_t numCols) override;
    wxString GetRowLabelValue(int row) override;
    wxString GetColLabelValue(int col) override;
    void SetColLabelValue(int col, const wxString& label) override;

private:
    Row Filled(Row row) const;
    // A shown cell of a row the grid was told of.
    bool HoldsCell(int row, int col) const;
    void TellGrid(int message, int first, int count);

    // Per row: the texts as typed of its cells that lost characters, or none.
    using TypedTexts = std::unique_ptr<std::map<int, wxString>>;
    void InsertTyped(std::size_t at, std::size_t count);

    RowWatcher& watcher;
    int shownFields;
    Row blankRow;
    Rows& rows;
    std::vector<TypedTexts> typed; // one per row the grid was told of
    int columns = 0;
    std::vector<wxString> labels;
};
