#include "app/BusyNotice.h"

#include <set>

#include <wx/busyinfo.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "wxtext/WxText.h"

namespace {

// Notes which top-level windows have been drawn while it lives. A filter sees
// a paint even when the toolkit draws a new window while making it (Windows
// does, inside the notice's constructor), before a handler could be bound.
class PaintedWindows : public wxEventFilter {
public:
    PaintedWindows() { wxEvtHandler::AddFilter(this); }
    ~PaintedWindows() override { wxEvtHandler::RemoveFilter(this); }
    PaintedWindows(const PaintedWindows&) = delete;
    PaintedWindows& operator=(const PaintedWindows&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT) {
            if (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
                painted.insert(wxGetTopLevelParent(window));
        }
        return Event_Skip;
    }

    bool Painted(wxWindow* topLevel) const { return !topLevel || painted.count(topLevel) != 0; }

private:
    std::set<wxWindow*> painted;
};

wxWindow* NewestTopLevelWindow()
{
    return wxTopLevelWindows.IsEmpty() ? nullptr : wxTopLevelWindows.GetLast()->GetData();
}

} // namespace

hwxBusyInfo::hwxBusyInfo(const std::string& text)
{
    // The notice would stay an empty box while the blocking work runs unless
    // it is painted now. A window manager maps a new window a moment later, so
    // wait (briefly) until it has been drawn. Only drawing runs here: user
    // input waits, so no command can start inside another one.
    PaintedWindows paints;
    info = std::make_unique<wxBusyInfo>(ToWx(text), MainWindow());
    wxWindow* notice = NewestTopLevelWindow();
    wxEventLoopGuarantor loop;
    const wxLongLong start = wxGetLocalTimeMillis();
    do {
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);
        if (paints.Painted(notice))
            break;
        wxMilliSleep(2);
    } while (wxGetLocalTimeMillis() - start < 500);
}

hwxBusyInfo::~hwxBusyInfo() = default;
