#pragma once
// The window that shows controller work while it runs: what the user must do
// (a learn's notice), the phase and how far it got ("Borrando… 7 de 20 seg",
// "Grabando línea 24 de 74 (quedan 40 s)"), a gauge, and "Cancelar", also
// reached with Escape. It stands over the main window without holding it.
#include <functional>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "link/ControllerProgress.h"

class wxButton;
class wxGauge;
class wxStaticText;

class ProgressWindow : public wxDialog {
public:
    // `cancel` runs when the user presses "Cancelar" or Escape.
    ProgressWindow(wxWindow* parent, std::function<void()> cancel);
    ~ProgressWindow() override;

    // The latest progress; the seconds of a timed phase go on counting.
    void Show(const ControllerProgress& progress);
    // After "Cancelar": the button says that the work stops at the next safe point.
    void ShowCancelling();
    // "Cancelar" again, when the work goes on after all.
    void ShowWorking();

    // What the window shows now (Windows-1252), for tests.
    std::string ShownText() const;

private:
    void Refresh(ProgressClock::time_point now);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    std::function<void()> cancel;
    ControllerProgress shown;
    wxStaticText* subject = nullptr;
    wxStaticText* phase = nullptr;
    wxGauge* gauge = nullptr;
    wxButton* cancelButton = nullptr;
    wxTimer clock;
};
