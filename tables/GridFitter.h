#pragma once
// Fits a table's grid to its contents with the very sizes wxGrid::AutoSize
// gives: each column as wide as its widest cell or label plus 10 pixels, each
// row as high as its highest cell or label plus 6, those sizes also kept as
// the smallest the user may drag them to, and the grid just big enough to
// show every row and column. Unlike AutoSize, which measures every cell twice
// at every call, it measures a cell once and keeps the measures: it hears
// which rows changed, came or went (RowWatcher), and a later fit measures
// only those, so fitting after an edit costs the same in a table of ten rows
// or of ten thousand. Rows of one height (all of them, as a rule) take it as
// the grid's default height rather than one by one. A table of many rows is
// measured in parts: its first rows at once, so that it shows without delay,
// the rest while the program waits for the user (MeasureMore), each part
// widening the columns as needed.
#include <vector>

#include <wx/gdicmn.h>

#include "tables/ListaGridTable.h"

class wxGrid;

class GridFitter : public RowWatcher {
public:
    // True when a size of a row, a column or the grid itself changed.
    bool Fit(wxGrid& grid);
    // Something changed since the last fit.
    bool Pending() const { return pending; }
    // Rows not yet measured remain after a fit.
    bool Unmeasured() const { return unmeasured > 0; }
    // Measures further rows for a moment and fits the grid to what is known;
    // true when a size changed.
    bool MeasureMore(wxGrid& grid);

    void RowsChanged(int first, int count) override;
    void RowsInserted(int first, int count) override;
    void RowsDeleted(int first, int count) override;
    void ColumnsChanged() override;

private:
    // Measures unmeasured rows, in order, until `rowLimit` rows or
    // `secondsLimit` seconds (0: none) are spent.
    void Measure(wxGrid& grid, std::size_t rowLimit, double secondsLimit);
    bool Apply(wxGrid& grid, int rows);

    bool pending = true;
    bool columnsChanged = true;
    int columns = -1;
    std::vector<int> labelWidths;    // per column
    std::vector<char> measured;      // per row
    std::size_t unmeasured = 0;      // rows left unmeasured by the last fit
    std::vector<int> widths;         // rows x columns: each cell's best width
    std::vector<int> heights;        // per row: highest cell or row label
    std::vector<int> minimalHeights; // per row: smallest height set one by one, 0 for none
    std::vector<int> minimalWidths;  // per column, likewise
    int acceptableHeight = 0;        // the smallest height of every row, as set
    wxSize fittedClient;             // the grid's client size after the last fit
};
