#include "tables/GridFitter.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <map>

#include <wx/dcclient.h>
#include <wx/grid.h>

namespace {

// A table of up to this many unmeasured rows is measured whole at once;
// beyond it, this many rows now and the rest in parts of this many seconds.
constexpr std::size_t kRowsAtOnce = 3000;
constexpr double kSecondsPerPart = 0.015;

// AutoSize leaves this much room around the text.
constexpr int kColumnPadding = 10;
constexpr int kRowPadding = 6;

// What AutoSize uses of the grid and wxGrid keeps to itself: the attributes
// of a cell as they are (without creating any), and the margins right of and
// below the cells.
struct GridInternals : wxGrid {
    static wxGridCellAttrPtr CellAttr(const wxGrid& grid, int row, int col)
    {
        wxGridCellAttrPtr (wxGrid::*get)(int, int) const = &GridInternals::GetCellAttrPtr;
        return (grid.*get)(row, col);
    }
    static wxSize Margins(const wxGrid& grid)
    {
        return wxSize(grid.*(&GridInternals::m_extraWidth), grid.*(&GridInternals::m_extraHeight));
    }
};

} // namespace

void GridFitter::RowsChanged(int first, int count)
{
    pending = true;
    const std::size_t from = std::min(measured.size(), static_cast<std::size_t>(std::max(first, 0)));
    const std::size_t to = std::min(measured.size(), from + static_cast<std::size_t>(std::max(count, 0)));
    std::fill(measured.begin() + static_cast<std::ptrdiff_t>(from), measured.begin() + static_cast<std::ptrdiff_t>(to),
              0);
}

void GridFitter::RowsInserted(int first, int count)
{
    pending = true;
    if (count <= 0 || first < 0 || static_cast<std::size_t>(first) > measured.size())
        return;
    const std::size_t at = static_cast<std::size_t>(first), added = static_cast<std::size_t>(count);
    const std::size_t cols = static_cast<std::size_t>(std::max(columns, 0));
    measured.insert(measured.begin() + static_cast<std::ptrdiff_t>(at), added, 0);
    heights.insert(heights.begin() + static_cast<std::ptrdiff_t>(at), added, 0);
    widths.insert(widths.begin() + static_cast<std::ptrdiff_t>(at * cols), added * cols, 0);
    // The grid keeps the smallest heights by row number and does not move
    // them with the rows: those from here on are set again.
    minimalHeights.resize(at);
}

void GridFitter::RowsDeleted(int first, int count)
{
    pending = true;
    if (count <= 0 || first < 0 || static_cast<std::size_t>(first) >= measured.size())
        return;
    const std::size_t at = static_cast<std::size_t>(first);
    const std::size_t last = std::min(measured.size(), at + static_cast<std::size_t>(count));
    const std::size_t cols = static_cast<std::size_t>(std::max(columns, 0));
    measured.erase(measured.begin() + static_cast<std::ptrdiff_t>(at),
                   measured.begin() + static_cast<std::ptrdiff_t>(last));
    heights.erase(heights.begin() + static_cast<std::ptrdiff_t>(at),
                  heights.begin() + static_cast<std::ptrdiff_t>(last));
    widths.erase(widths.begin() + static_cast<std::ptrdiff_t>(at * cols),
                 widths.begin() + static_cast<std::ptrdiff_t>(last * cols));
    minimalHeights.resize(at);
}

void GridFitter::ColumnsChanged()
{
    pending = true;
    columnsChanged = true;
}

bool GridFitter::Fit(wxGrid& grid)
{
    // As AutoSize does: an edit in progress ends and its text is kept.
    grid.HideCellEditControl();
    grid.SaveEditControlValue();
    Measure(grid, kRowsAtOnce, 0);
    pending = false;
    return Apply(grid, grid.GetNumberRows());
}

bool GridFitter::MeasureMore(wxGrid& grid)
{
    if (unmeasured == 0)
        return false;
    Measure(grid, static_cast<std::size_t>(-1), kSecondsPerPart);
    return Apply(grid, grid.GetNumberRows());
}

void GridFitter::Measure(wxGrid& grid, std::size_t rowLimit, double secondsLimit)
{
    const int rows = grid.GetNumberRows();
    const int cols = grid.GetNumberCols();
    // Made only when something is to be measured: a fit with nothing new
    // costs no drawing context.
    std::optional<wxClientDC> context;
    auto dc = [&]() -> wxDC& {
        if (!context)
            context.emplace(grid.GetGridWindow());
        return *context;
    };

    const std::size_t rowCount = static_cast<std::size_t>(rows), colCount = static_cast<std::size_t>(cols);
    if (cols != columns || columnsChanged) {
        columns = cols;
        columnsChanged = false;
        measured.assign(rowCount, 0);
        widths.assign(rowCount * colCount, 0);
        heights.assign(rowCount, 0);
        minimalHeights.clear();
        minimalWidths.assign(colCount, 0);
        labelWidths.assign(colCount, 0);
        dc().SetFont(grid.GetLabelFont());
        for (int c = 0; c < cols; ++c) {
            wxCoord w = 0, h = 0;
            dc().GetMultiLineTextExtent(grid.GetColLabelValue(c), &w, &h);
            labelWidths[static_cast<std::size_t>(c)] = grid.GetColLabelTextOrientation() == wxVERTICAL ? h : w;
        }
    }
    // Should the rows heard of differ from the grid's, every row is measured.
    if (measured.size() != rowCount) {
        measured.assign(rowCount, 0);
        widths.assign(rowCount * colCount, 0);
        heights.assign(rowCount, 0);
        minimalHeights.clear();
    }

    unmeasured = static_cast<std::size_t>(std::count(measured.begin(), measured.end(), 0));
    // A few rows more than the limit are not worth a later part.
    if (unmeasured <= rowLimit + rowLimit / 2)
        rowLimit = unmeasured;
    const auto start = std::chrono::steady_clock::now();
    std::size_t done = 0;
    // The height of a blank row label, measured once.
    int blankLabelHeight = -1;
    for (int r = 0; r < rows && unmeasured > 0; ++r) {
        const std::size_t at = static_cast<std::size_t>(r);
        if (measured[at])
            continue;
        if (done >= rowLimit)
            break;
        if (secondsLimit > 0 && done % 64 == 0 && done > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > secondsLimit)
            break;
        ++done;
        --unmeasured;
        int highest = 0;
        for (int c = 0; c < cols; ++c) {
            int width = 0;
            const wxGridCellAttrPtr attr = GridInternals::CellAttr(grid, r, c);
            const wxGridCellRendererPtr renderer = attr->GetRendererPtr(&grid, r, c);
            if (renderer) {
                const wxSize best = renderer->GetBestSize(grid, *attr, dc(), r, c);
                width = best.x;
                highest = std::max(highest, best.y);
            }
            widths[at * colCount + static_cast<std::size_t>(c)] = width;
        }
        const wxString label = grid.GetRowLabelValue(r);
        int labelHeight = blankLabelHeight;
        if (!label.empty() || blankLabelHeight < 0) {
            wxCoord w = 0, h = 0;
            dc().SetFont(grid.GetLabelFont());
            dc().GetMultiLineTextExtent(label, &w, &h);
            labelHeight = h;
            if (label.empty())
                blankLabelHeight = h;
        }
        heights[at] = std::max(highest, labelHeight);
        measured[at] = 1;
    }
}

bool GridFitter::Apply(wxGrid& grid, int rows)
{
    const std::size_t colCount = static_cast<std::size_t>(columns);
    const std::size_t rowCount = static_cast<std::size_t>(rows);
    std::vector<int> colWidths(colCount);
    for (std::size_t c = 0; c < colCount; ++c) {
        int widest = labelWidths[c];
        for (std::size_t r = 0; r < rowCount; ++r)
            widest = std::max(widest, widths[r * colCount + c]);
        colWidths[c] = widest > 0 ? widest + kColumnPadding : grid.GetDefaultColSize();
    }
    auto measuredHeight = [&](std::size_t r) {
        return heights[r] > 0 ? heights[r] + kRowPadding : grid.GetDefaultRowSize();
    };
    // Rows of the most common height take it as the grid's default height;
    // the smallest height of every row is the lowest row's.
    int common = grid.GetDefaultRowSize();
    int lowest = acceptableHeight;
    if (rowCount > 0) {
        std::map<int, std::size_t> counts;
        for (std::size_t r = 0; r < rowCount; ++r)
            if (measured[r])
                ++counts[measuredHeight(r)];
        std::size_t most = 0;
        for (const auto& [height, count] : counts) {
            if (count > most) {
                most = count;
                common = height;
            }
        }
        if (!counts.empty())
            lowest = counts.begin()->first;
    }
    // A row not yet measured is given the common height meanwhile.
    auto rowHeight = [&](std::size_t r) { return measured[r] ? measuredHeight(r) : common; };
    minimalHeights.resize(rowCount, 0);
    auto smallest = [&](std::size_t r) { return minimalHeights[r] > 0 ? minimalHeights[r] : acceptableHeight; };

    // Nothing to do is the common case after an edit; the grid's batch mode
    // would repaint every cell on leaving, so it is entered only for work.
    bool work = lowest != acceptableHeight;
    for (std::size_t c = 0; c < colCount && !work; ++c)
        work = grid.GetColSize(static_cast<int>(c)) != colWidths[c] || minimalWidths[c] != colWidths[c];
    for (std::size_t r = 0; r < rowCount && !work; ++r)
        work = grid.GetRowSize(static_cast<int>(r)) != rowHeight(r) || smallest(r) != rowHeight(r);
    if (!work && grid.GetClientSize() == fittedClient)
        return false;

    bool changed = false;
    wxGridUpdateLocker batch(&grid);
    int totalWidth = 0;
    for (std::size_t c = 0; c < colCount; ++c) {
        const int col = static_cast<int>(c);
        if (grid.GetColSize(col) != colWidths[c]) {
            grid.SetColSize(col, colWidths[c]);
            changed = true;
        }
        if (minimalWidths[c] != colWidths[c]) {
            grid.SetColMinimalWidth(col, colWidths[c]);
            minimalWidths[c] = colWidths[c];
        }
        totalWidth += grid.GetColSize(col);
    }
    if (lowest != acceptableHeight) {
        grid.SetRowMinimalAcceptableHeight(lowest);
        acceptableHeight = lowest;
    }
    // Setting rows one by one costs the grid time in proportion to its rows
    // each: the default height serves every row of the common height.
    std::size_t others = 0;
    for (std::size_t r = 0; r < rowCount; ++r)
        others += grid.GetRowSize(static_cast<int>(r)) != rowHeight(r) ? 1 : 0;
    if (others > 0 && (grid.GetDefaultRowSize() != common || others > 16)) {
        grid.SetDefaultRowSize(common, true);
        changed = true;
    }
    int totalHeight = 0;
    for (std::size_t r = 0; r < rowCount; ++r) {
        const int row = static_cast<int>(r);
        const int height = rowHeight(r);
        if (smallest(r) != height) {
            grid.SetRowMinimalHeight(row, height);
            minimalHeights[r] = height;
        }
        if (grid.GetRowSize(row) != height) {
            grid.SetRowSize(row, height);
            changed = true;
        }
        totalHeight += grid.GetRowSize(row);
    }
    const wxSize margins = GridInternals::Margins(grid);
    const wxSize client(totalWidth + margins.x + grid.GetRowLabelSize(),
                        totalHeight + margins.y + grid.GetColLabelSize());
    if (changed || grid.GetClientSize() != client) {
        // As AutoSize: no scrollbars, then exactly the room for every cell.
        int unitX = 0, unitY = 0;
        grid.GetScrollPixelsPerUnit(&unitX, &unitY);
        grid.SetScrollbars(unitX, unitY, 0, 0, 0, 0, true);
        grid.SetClientSize(client);
        changed = true;
    }
    fittedClient = grid.GetClientSize();
    return changed;
}
