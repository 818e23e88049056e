// Editing at scale, in the real main window:
//   undo and redo of the delete of 1 000 rows out of 10 000 NEC rows, each
//   with the window painted again afterwards;
//   find across those 10 000 rows, a text held by no cell (every cell read).
// Each is compared with one frame (16 ms) and, beside it, with the grid's own
// repaint of its visible cells.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include <wx/app.h>
#include <wx/grid.h>
#include <wx/toplevel.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "app/WxControllerFeedback.h"
#include "bench/BenchSupport.h"
#include "bench/GuiSupport.h"
#include "bench/ProgramGenerator.h"
#include "tables/CellInView.h"
#include "tables/FindInTables.h"
#include "tables/Listas.h"
#include "tables/RecordLista.h"
#include "tables/RowCommands.h"
#include "tables/UndoHistory.h"

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

constexpr double kFrameMs = 16.0;

double Ms(bench::Clock::time_point start)
{
    return bench::SecondsSince(start) * 1000.0;
}

// Milliseconds from the start of `change` until the grid has painted itself
// after it (the toolkit paints on its frame clock, not inside Update()).
class PaintedAfter {
public:
    explicit PaintedAfter(wxGrid* grid) : window(grid->GetGridWindow())
    {
        window->Bind(wxEVT_PAINT, &PaintedAfter::OnPaint, this);
    }
    ~PaintedAfter() { window->Unbind(wxEVT_PAINT, &PaintedAfter::OnPaint, this); }

    double Time(const std::function<void()>& change)
    {
        PaintNow(wxGetTopLevelParent(window));
        painted = false;
        const auto start = bench::Clock::now();
        change();
        if (!YieldUntil([this] { return painted; }, 5.0))
            return -1;
        return Ms(start);
    }

private:
    void OnPaint(wxPaintEvent& event)
    {
        painted = true;
        event.Skip();
    }

    wxWindow* window;
    bool painted = false;
};

int Run()
{
    RefuseDialogs refuse;
    InstallControllerFeedback();
    auto* frame = new MyFrame(wxASCII_STR("Zentrola"), wxString());
    SetMainWindow(frame);
    frame->Show();
    LoadAllFromProgram(LargeProgram(10000, 0));
    ResetEditHistory();
    PaintNow(frame);

    RecordLista* nec = nullptr;
    for (Lista* table : Listas)
        if (RecordLista* records = table->RecordTable(); records && records->Kind().Letter() == 'N')
            nec = records;
    if (!nec || nec->GetGrid()->GetNumberRows() != 10000) {
        std::fprintf(stderr, "the NEC table did not load 10 000 rows\n");
        return 2;
    }
    wxGrid* grid = nec->GetGrid();
    // The rows deleted and brought back are on screen, so that both the
    // changes and the repaint they are compared with paint real cells.
    ScrollCellIntoView(*grid, 4000, 0);
    PaintNow(frame);

    PaintedAfter paints(grid);
    std::vector<double> repaints;
    for (int i = 0; i < 10; ++i)
        repaints.push_back(paints.Time([grid] { grid->GetGridWindow()->Refresh(); }));
    const double repaint = bench::Median(repaints);

    std::vector<int> thousand;
    for (int row = 4000; row < 5000; ++row)
        thousand.push_back(row);
    std::vector<double> undos, redos;
    for (int round = 0; round < 5; ++round) {
        DeleteRows(*nec, thousand);
        PaintNow(frame);
        undos.push_back(paints.Time(UndoEdit));
        redos.push_back(paints.Time(RedoEdit));
        UndoEdit();
        PaintNow(frame);
    }
    for (double time : repaints)
        if (time < 0) {
            std::fprintf(stderr, "the grid was not painted\n");
            return 2;
        }
    if (grid->GetNumberRows() != 10000) {
        std::fprintf(stderr, "undo did not bring the rows back\n");
        return 2;
    }

    std::vector<double> finds;
    for (int i = 0; i < 20; ++i) {
        const auto start = bench::Clock::now();
        if (FindInTables("texto que no esta", true))
            return 2;
        finds.push_back(Ms(start));
    }

    const double undo = bench::Median(undos), redo = bench::Median(redos), find = bench::Median(finds);
    char detail[160];
    bool met = true;
    std::snprintf(detail, sizeof detail, "ms, until painted; %.1f x the grid's repaint (%.1f ms)", undo / repaint,
                  repaint);
    met &= bench::Report("undo delete of 1000 of 10000 rows", undo, "%.1f", kFrameMs, true, detail);
    std::snprintf(detail, sizeof detail, "ms, until painted; %.1f x the grid's repaint", redo / repaint);
    met &= bench::Report("redo delete of 1000 of 10000 rows", redo, "%.1f", kFrameMs, true, detail);
    std::snprintf(detail, sizeof detail, "ms, no cell holds the text; %.2f x the grid's repaint", find / repaint);
    met &= bench::Report("find across 10000 rows", find, "%.2f", kFrameMs, true, detail);
    return met ? 0 : 3;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    RunInToolkit(argc, argv, Run);
}
