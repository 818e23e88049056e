#include "app/BusyNotice.h"

#include <wx/busyinfo.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "program/wx/WxText.h"

namespace {

// Notes when the notice has been drawn for the first time.
class FirstPaint : public wxEvtHandler {
public:
    explicit FirstPaint(wxWindow* surface) : surface(surface)
    {
        if (surface)
            surface->Bind(wxEVT_PAINT, &FirstPaint::OnPaint, this);
    }
    ~FirstPaint() override
    {
        if (surface)
            surface->Unbind(wxEVT_PAINT, &FirstPaint::OnPaint, this);
    }
    bool Seen() const { return seen || !surface; }

private:
    void OnPaint(wxPaintEvent& event)
    {
        seen = true;
        event.Skip();
    }

    wxWindow* surface;
    bool seen = false;
};

// The window the notice draws its text on: the newest top-level window, made
// by the notice, or the panel inside it.
wxWindow* NoticeSurface()
{
    if (wxTopLevelWindows.IsEmpty())
        return nullptr;
    wxWindow* frame = wxTopLevelWindows.GetLast()->GetData();
    if (!frame->IsKindOf(wxCLASSINFO(wxFrame)))
        return nullptr;
    const wxWindowList& children = frame->GetChildren();
    return children.IsEmpty() ? frame : children.GetFirst()->GetData();
}

} // namespace

hwxBusyInfo::hwxBusyInfo(const std::string& text) : info(std::make_unique<wxBusyInfo>(ToWx(text), MainWindow()))
{
    // The notice would stay an empty box while the blocking work runs unless
    // it is painted now. A window manager maps a new window a moment later, so
    // wait (briefly) for its first paint. Only drawing runs here: user input
    // waits, so no command can start inside another one.
    FirstPaint paint(NoticeSurface());
    wxEventLoopGuarantor loop;
    const wxLongLong start = wxGetLocalTimeMillis();
    do {
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);
        if (paint.Seen())
            break;
        wxMilliSleep(2);
    } while (wxGetLocalTimeMillis() - start < 500);
}

hwxBusyInfo::~hwxBusyInfo() = default;
