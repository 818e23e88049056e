// The editor's window while it writes a program into the simulated
// controller (paced at 9600 8E1, a 3 s erase): the gaps between two repaints,
// erase included. The window is asked to repaint a table every 20 ms, as a
// user scrolling it would; every paint of the main window or the progress
// window counts. Target: the 99th percentile of the gaps within 100 ms.
//
//   bench_paint_gap PROGRAM.zolp
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/timer.h>

#include "app/BackgroundWork.h"
#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "app/WxControllerFeedback.h"
#include "bench/BenchSupport.h"
#include "bench/GuiSupport.h"
#include "link/ControllerProxy.h"
#include "link/LinkSettings.h"
#include "program/ProgramFile.h"
#include "sim/SimController.h"
#include "tables/Lista.h"
#include "tables/Listas.h"
#include "testing/TempFolder.h"

namespace {

// The simulator holds this erase for 3 s, so the measured write contains one long wait on the
// controller side during which the window must keep painting; the detail line shows it as
// kEraseDelayMs / 1000.0 seconds.
const unsigned kEraseDelayMs = 3000;
// Period of the repaint requests; at 20 ms they alone ask for about 50 paints a second, so a free
// event loop stays well inside the 100 ms target.
const int kRepaintAskMs = 20;

class BenchApp : public wxApp {
public:
    // Returns true without creating any window; Measure builds the frame itself once the toolkit
    // is running.
    bool OnInit() override { return true; }
};

// The time of every paint of a window of the editor.
class PaintClock : public wxEventFilter {
public:
    // Registering as a global filter lets it see paint events of every window, the progress window
    // included; the destructor removes it again, and copying is deleted so that no copy removes a
    // filter it never added.
    PaintClock() { wxEvtHandler::AddFilter(this); }
    ~PaintClock() override { wxEvtHandler::RemoveFilter(this); }
    PaintClock(const PaintClock&) = delete;
    PaintClock& operator=(const PaintClock&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        // Paints are recorded only while counting is set, so loading and the first settle are left
        // out; Event_Skip lets every event go on to its usual handling.
        if (event.GetEventType() == wxEVT_PAINT && counting)
            paints.push_back(bench::Clock::now());
        return Event_Skip;
    }

    bool counting = false;
    std::vector<bench::Clock::time_point> paints;
};

int Measure(const std::string& file)
{
    ProgramLines program;
    if (!ReadProgramFile(file, program)) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    const TempFolder runtime("zentrola-bench");
    // The editor's probe looks for simulated controllers in the runtime folder, so a folder of
    // this run's own keeps simulators of other runs out of sight.
    setenv("XDG_RUNTIME_DIR", runtime.Root().c_str(), 1);
    SimController::Options options;
    options.paced = true;
    options.announce = false;
    options.eraseDelayMs = kEraseDelayMs;
    SimController sim(options);
    PortOverride() = sim.DevicePath();

    const RefuseDialogs refuse;
    InstallControllerFeedback();
    auto* frame = new MyFrame(wxASCII_STR("Zentrola"), wxString());
    SetMainWindow(frame);
    frame->Show(true);
    LoadAllFromProgram(program);
    // The predicate never turns true, so this always yields the full 0.5 s before the forced
    // paint.
    YieldUntil([] { return false; }, 0.5);
    PaintNow(frame);

    PaintClock clock;
    wxTimer ask;
    // Only the first table's grid is refreshed, and only when a table exists; Refresh queues a
    // repaint rather than painting at once.
    ask.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        if (!Listas.empty())
            Listas.front()->GetGrid()->Refresh();
    });
    ask.Start(kRepaintAskMs);
    const ProgramLines lines = CollectProgramLines(true);
    bool written = false;
    // Counting spans just the write, erase included, so no gap from loading or closing is counted.
    clock.counting = true;
    const auto start = bench::Clock::now();
    RunControllerWork([&] { written = TheControllerProxy().WriteToController(lines); });
    const double seconds = bench::SecondsSince(start);
    clock.counting = false;
    ask.Stop();
    // A dialog caught by refuse fails the run even when the write itself returned true.
    if (!written || refuse.Count() != 0) {
        std::fprintf(stderr, "the write failed\n");
        return 1;
    }

    std::vector<double> gaps;
    double longest = 0;
    // With n paints there are n - 1 gaps, and none for fewer than two paints.
    for (std::size_t i = 1; i < clock.paints.size(); ++i) {
        const double gap = std::chrono::duration<double>(clock.paints[i] - clock.paints[i - 1]).count();
        gaps.push_back(gap);
        longest = std::max(longest, gap);
    }
    // The wait from the start of the write to the first paint enters the longest gap in the detail
    // but not gaps, so the percentile leaves it out.
    if (!clock.paints.empty())
        longest = std::max(longest, std::chrono::duration<double>(clock.paints.front() - start).count());
    char detail[200];
    std::snprintf(detail, sizeof detail, "%zu lines written in %.1f s (erase %.0f s); %zu paints, longest gap %.0f ms",
                  lines.size(), seconds, kEraseDelayMs / 1000.0, clock.paints.size(), 1000 * longest);
    const bool met = bench::Report("6. repaint gap during a write, p99 (ms)", 1000 * bench::Percentile(gaps, 0.99),
                                   "%.0f", 100, false, detail);
    SetAllModified(false);
    // Exit status 3 marks a missed target, 1 a failed run.
    return met ? 0 : 3;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_paint_gap PROGRAM.zolp\n");
        return 2;
    }
    RunInToolkit(argc, argv, [&] { return Measure(argv[1]); });
}
