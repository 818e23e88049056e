// The table's windows: the caption, the row buttons, the grid and the
// legend, and fitting them to the grid's rows and contents.
#include "tables/Lista.h"

#include <algorithm>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wxtext/WxText.h"
#include "tables/ListaGridTable.h"

namespace {

// The legend box is 192 x 88 (at 100 % scale), or larger when the
// platform's font needs more room: a legend cut off at its last lines would
// hide step letters.
wxSize LegendBoxSize(wxTextCtrl& box)
{
    wxClientDC dc(&box);
    dc.SetFont(box.GetFont());
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(box.GetValue(), &width, &height);
    const int kFrameAndMargins = box.FromDIP(24);
    const wxSize smallest = box.FromDIP(wxSize(192, 88));
    return wxSize(std::max(smallest.x, width + kFrameAndMargins), std::max(smallest.y, height + kFrameAndMargins));
}

} // namespace

void Lista::BuildLayout(Rows& shown)
{
    auto* mainSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* columnSizer = new wxBoxSizer(wxVERTICAL);

    grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, wxASCII_STR("grid"));
    const std::vector<ColumnSpec> columns = GetColumns();
    table = new ListaGridTable(fitter, shown, static_cast<int>(columns.size()));
    grid->SetTable(table, true, wxGrid::wxGridSelectCells);

    const bool testColumn = HasTestColumn();
    const int columnCount = static_cast<int>(columns.size()) + (testColumn ? 1 : 0);
    if (columnCount > 0)
        grid->AppendCols(columnCount);
    for (size_t i = 0; i < columns.size(); ++i)
        grid->SetColLabelValue(static_cast<int>(i), columns[i].header);
    if (testColumn)
        grid->SetColLabelValue(columnCount - 1, wxASCII_STR("Probar"));
    SetColumnAttributes();
    grid->SetRowLabelSize(32);
    fitter.Fit(*grid);

    columnSizer->Add(new wxStaticText(this, wxID_STATIC, GetTitle()), 0, wxLEFT | wxRIGHT, 20);
    columnSizer->Add(5, 5);
    // The row buttons stand above the grid: rows added below never move them
    // away from the mouse.
    if (HasRowButtons()) {
        auto* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
        const struct {
            int id;
            const char* label;
        } buttons[] = {
            {kAddRowButtonId, "Agregar"},  {kInsertRowButtonId, "Insertar"}, {kDuplicateRowButtonId, "Duplicar"},
            {kMoveRowUpButtonId, "Subir"}, {kMoveRowDownButtonId, "Bajar"},  {kDeleteRowButtonId, "Eliminar"},
        };
        for (const auto& button : buttons) {
            // 80 x 24 at 100 % scale, wider (or taller) when its text needs
            // more room on this screen and in this font.
            auto* rowButton = new wxButton(this, button.id, wxASCII_STR(button.label));
            const wxSize text = rowButton->GetTextExtent(rowButton->GetLabel());
            const wxSize size(std::max(FromDIP(80), std::min(rowButton->GetBestSize().x, text.x + FromDIP(24))),
                              std::max(FromDIP(24), text.y + FromDIP(6)));
            rowButton->SetInitialSize(size);
            buttonSizer->Add(rowButton, 0, wxRIGHT, FromDIP(10));
        }
        if (HasLearnEmptyButton()) {
            auto* learnEmpty = new wxButton(this, kLearnEmptyButtonId, ToWx("Aprender vac\xEDos"));
            learnEmpty->SetToolTip(
                ToWx("Aprende, una tras otra, las filas que no tienen c\xF3"
                     "digo"));
            buttonSizer->Add(learnEmpty, 0, wxRIGHT, 10);
        }
        columnSizer->Add(buttonSizer, 0, wxLEFT | wxRIGHT, 20);
        columnSizer->Add(5, 5);
    }
    columnSizer->Add(grid, 0, wxLEFT | wxRIGHT, 20);
    mainSizer->Add(columnSizer, 0, 0, 0);

    if (const char* legend = GetLegend()) {
        auto* legendSizer = new wxBoxSizer(wxVERTICAL);
        legendSizer->Add(new wxStaticText(this, wxID_STATIC, wxASCII_STR(" ")), 0, wxLEFT | wxRIGHT, 20);
        legendSizer->Add(5, 5);
        auto* legendBox = new wxTextCtrl(this, wxID_ANY, ToWx(legend), wxDefaultPosition, FromDIP(wxSize(192, 88)),
                                         wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL);
        legendBox->SetMinSize(LegendBoxSize(*legendBox));
        legendSizer->Add(legendBox, 0, 0, 0);
        mainSizer->Add(legendSizer, 0, 0, 0);
    }
    SetSizer(mainSizer);

    Bind(wxEVT_BUTTON, &Lista::OnAddButton, this, kAddRowButtonId);
    Bind(wxEVT_BUTTON, &Lista::OnDeleteButton, this, kDeleteRowButtonId);
    Bind(wxEVT_BUTTON, &Lista::OnRowButton, this, kInsertRowButtonId, kMoveRowDownButtonId);
    grid->Bind(wxEVT_KEY_DOWN, &Lista::OnGridKey, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnLearnEmpty(); }, kLearnEmptyButtonId);
    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &Lista::OnCellLeftClick, this);
    Bind(wxEVT_GRID_SELECT_CELL, &Lista::OnSelectCell, this);
    Bind(wxEVT_GRID_CELL_CHANGED, &Lista::OnCellChanged, this);
    Bind(wxEVT_GRID_ROW_SIZE, &Lista::OnRowOrColumnSized, this);
    Bind(wxEVT_GRID_COL_SIZE, &Lista::OnRowOrColumnSized, this);
    Bind(wxEVT_IDLE, &Lista::OnIdleMeasure, this);
}

void Lista::FitRowLabels()
{
    const int digits = static_cast<int>(std::to_string(std::max(1, grid->GetNumberRows())).size());
    if (digits == rowLabelDigits)
        return;
    rowLabelDigits = digits;
    wxClientDC dc(grid);
    dc.SetFont(grid->GetLabelFont());
    const int width = dc.GetTextExtent(wxString(wxUniChar('9'), static_cast<size_t>(digits))).x + 12;
    grid->SetRowLabelSize(std::max(32, width));
}

void Lista::Relayout()
{
    FitRowLabels();
    fitter.Fit(*grid);
    resizedByUser = false;
    LayoutAround();
}

void Lista::Refit()
{
    FitRowLabels();
    const bool resized = fitter.Fit(*grid);
    resizedByUser = false;
    if (resized)
        LayoutAround();
}

void Lista::LayoutAround()
{
    Layout();
    if (parentWindow && parentWindow->GetSizer()) {
        parentWindow->GetSizer()->Layout();
        parentWindow->SetVirtualSize(parentWindow->GetBestVirtualSize());
        parentWindow->Refresh(true);
    }
}
