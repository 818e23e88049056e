#include "tables/RecordRowActions.h"

#include "wxtext/ShellServices.h"
#include "link/ControllerProxy.h"
#include "wxtext/CellChecker.h"
#include "program/SintaxErrorException.h"
#include "wxtext/WxText.h"
#include "tables/RecordLista.h"

void TestRecordRow(RecordLista& table, int row)
{
    try {
        table.Validate();
    } catch (const SintaxErrorException& error) {
        DisplayMessage(error.what());
        return;
    }
    const Row fields = table.ReadRows().at(static_cast<size_t>(row));
    const std::string target = table.Kind().TestTarget(fields);
    RunWork([&target] { TheControllerProxy().TestLine(target); });

    wxGrid* grid = table.GetGrid();
    grid->SetGridCursor(row, grid->GetNumberCols() - 1);
    grid->SelectRow(row, false);
}

bool LearnNumberIsValid(RecordLista& table, int row)
{
    try {
        CellChecker(*table.GetGrid()).Check({row, table.Kind().NumberColumn(), CellRule::RowNumber, {}});
    } catch (const SintaxErrorException& error) {
        DisplayMessage(error.what());
        return false;
    }
    return true;
}

std::string CellText(const RecordLista& table, int row, int col)
{
    return FromWx(table.GetGrid()->GetCellValue(row, col));
}
