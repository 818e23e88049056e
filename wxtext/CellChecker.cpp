#include "wxtext/CellChecker.h"

#include <wx/grid.h>

#include "program/SintaxErrorException.h"
#include "program/TextSplit.h"
#include "wxtext/WxText.h"
#include "wxtext/TableCaption.h"

namespace {

// The first character the code page cannot hold.
char32_t FirstUnencodable(const wxString& text)
{
    for (wxUniChar c : text) {
        bool lossy = false;
        FromWx(wxString(c), &lossy);
        if (lossy)
            return static_cast<char32_t>(c.GetValue());
    }
    return U'?';
}

} // namespace

CellChecker::CellChecker(wxGrid& grid) : grid(grid) {}

CellChecker::CellChecker(wxGrid& grid, std::string caption) : grid(grid), caption(std::move(caption)) {}

void CellChecker::Check(const CellCheck& check)
{
    const int row = check.row;
    const int col = check.col;
    const CellRule rule = check.rule;
    bool lossy = false;
    // Characters the code page cannot hold read as '?': a label names the
    // character itself rather than the '?'.
    const wxString cell = grid.GetCellValue(row, col);
    const std::string text = FromWx(cell, &lossy);
    if (lossy && (RejectsUnencodableWithOwnMessage(rule) || rule == CellRule::Name))
        Fail(row, col, SintaxErrorMessage(UnencodableCharReason(FirstUnencodable(cell))));
    if (const std::optional<std::string> reason = BrokenRule(rule, text, check.choices))
        Fail(row, col, SintaxErrorMessage(*reason));
}

// The message names the place, as the command-line tool does; the cursor
// shows it too.
void CellChecker::Fail(int row, int col, const std::string& message)
{
    const std::string place = CellPlace(Caption(), row + 1, Trim(FromWx(grid.GetColLabelValue(col))));
    grid.SetFocus();
    grid.GoToCell(row, col);
    throw SintaxErrorException(message + "\n" + place);
}

std::string CellChecker::Caption() const
{
    if (caption)
        return *caption;
    if (const auto* table = dynamic_cast<const TableCaption*>(grid.GetParent()))
        return FromWx(table->GetTitle());
    return std::string();
}
