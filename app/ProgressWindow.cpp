/*
 * Drives the dialog shown during controller work. Show stores the latest ControllerProgress and
 * shows the subject line only in the WaitingForKey phase. A 250 ms timer calls Refresh with the
 * current time, so timed phases keep counting between updates. Refresh turns the stored progress
 * into the phase text and a gauge value in thousandths, or pulses the gauge when no fraction is
 * known. The button, Escape and the close box only call the supplied callback; the window itself
 * stays until its owner destroys it.
 */
#include "app/ProgressWindow.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "wxtext/SpanishButtons.h"
#include "wxtext/WxText.h"

namespace {

// The seconds of a timed phase and the time left change on screen this often.
const int kClockMs = 250;
// Fractions map to thousandths, e.g. 0.375 shows as 375.
const int kGaugeRange = 1000;
const int kTextWidth = 420;

} // namespace

ProgressWindow::ProgressWindow(wxWindow* parent, std::function<void()> cancel)
    : wxDialog(parent, wxID_ANY, wxASCII_STR("Zentrola"), wxDefaultPosition, wxDefaultSize, wxCAPTION),
      cancel(std::move(cancel)),
      clock(this)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    subject = new wxStaticText(this, wxID_ANY, wxString());
    // A fixed width without auto-resize keeps the dialog from changing size each time the phase
    // text changes.
    phase = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(kTextWidth, -1)),
                             wxST_NO_AUTORESIZE);
    gauge = new wxGauge(this, wxID_ANY, kGaugeRange, wxDefaultPosition, FromDIP(wxSize(kTextWidth, -1)));
    cancelButton = NewLabelledButton(this, wxID_CANCEL, wxASCII_STR("Cancelar"));
    sizer->Add(subject, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    sizer->Add(phase, 0, wxALL, 12);
    sizer->Add(gauge, 0, wxLEFT | wxRIGHT | wxEXPAND, 12);
    sizer->Add(cancelButton, 0, wxALL | wxALIGN_RIGHT, 12);
    subject->Hide();
    SetSizerAndFit(sizer);
    // Escape acts as the wxID_CANCEL button, which reaches OnCancel.
    SetEscapeId(wxID_CANCEL);
    cancelButton->SetDefault();
    cancelButton->SetFocus();

    Bind(wxEVT_BUTTON, &ProgressWindow::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &ProgressWindow::OnClose, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Refresh(ProgressClock::now()); });
    // Shows a Connecting phase before the first real progress arrives.
    Show(ControllerProgress{ControllerPhase::Connecting, ProgressClock::now()});
    CentreOnParent();
    clock.Start(kClockMs);
}

ProgressWindow::~ProgressWindow()
{
    // Stops the timer so that no tick runs Refresh on a window being destroyed.
    clock.Stop();
}

void ProgressWindow::Show(const ControllerProgress& progress)
{
    const bool hadSubject = subject->IsShown();
    shown = progress;
    const bool hasSubject = !progress.subject.empty() && progress.phase == ControllerPhase::WaitingForKey;
    if (hasSubject)
        subject->SetLabel(ToWx(progress.subject));
    subject->Show(hasSubject);
    // Refits when the subject appears or disappears, and whenever it is shown, since its new text
    // may wrap to another height.
    if (hasSubject != hadSubject || hasSubject) {
        subject->Wrap(FromDIP(kTextWidth));
        GetSizer()->Fit(this);
    }
    Refresh(ProgressClock::now());
}

void ProgressWindow::Refresh(ProgressClock::time_point now)
{
    const wxString text = ToWx(ControllerProgressText(shown, now));
    if (phase->GetLabel() != text)
        phase->SetLabel(text);
    const double fraction = ProgressFraction(shown, now);
    // A negative fraction means no known total. The cast truncates, e.g. 0.9996 becomes 999.
    if (fraction < 0)
        gauge->Pulse();
    else if (gauge->GetValue() != static_cast<int>(fraction * kGaugeRange))
        gauge->SetValue(static_cast<int>(fraction * kGaugeRange));
}

void ProgressWindow::ShowCancelling()
{
    cancelButton->SetLabel(wxString::FromUTF8("Cancelando\xE2\x80\xA6"));
    // Disabled so a second press does not run the callback again while cancelling.
    cancelButton->Disable();
}

void ProgressWindow::ShowWorking()
{
    cancelButton->SetLabel(wxASCII_STR("Cancelar"));
    cancelButton->Enable();
}

std::string ProgressWindow::ShownText() const
{
    const std::string text = FromWx(phase->GetLabel());
    // The subject, when shown, comes first on its own line.
    return subject->IsShown() ? FromWx(subject->GetLabel()) + "\n" + text : text;
}

void ProgressWindow::OnCancel(wxCommandEvent&)
{
    if (cancel)
        cancel();
}

// The window manager's close box (where there is one) cancels too; the
// window itself goes when the work has ended.
void ProgressWindow::OnClose(wxCloseEvent& event)
{
    if (cancel)
        cancel();
    // Vetoed whenever possible; the window goes only when the work has ended.
    if (event.CanVeto())
        event.Veto();
}
