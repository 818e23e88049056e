/*
 * Shows every user-facing message in one fixed-layout dialog. ShowMessage converts program text
 * and passes it to ShowWxMessage, which remembers the text, builds an hMessageBox over the main
 * window and runs it modally. The dialog first places its label and button from its starting size.
 * It then asks MessageBoxSizeFor for a size that holds the label's best size within the display's
 * client area, and moves both controls when that size differs. A namespace-scope initializer hands
 * ShowMessage and the main-window lookup to the tables during static initialization.
 */
#include "app/MessageDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/stattext.h>

#include "app/MainWindow.h"
#include "program/ShownText.h"
#include "app/MyFrame.h"
#include "app/StatusMessages.h"
#include "wxtext/ShellServices.h"
#include "wxtext/WxText.h"
#include "wxtext/SpanishButtons.h"

const wxSize kMessageBoxSize(200, 120);

namespace {

// Room kept right of the text, and between the text and the button's top
// (the button stands 64 pixels above the bottom edge).
const int kTextRightMargin = 10;
const int kBelowText = 64;
const int kTextTop = 20;

// With no window given, or one that lies on no display, the first display's client area is used.
wxSize ScreenLimit(const wxWindow* near)
{
    const int index = near ? wxDisplay::GetFromWindow(near) : 0;
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea().GetSize();
}

} // namespace

wxSize MessageBoxSizeFor(const wxSize& given, const wxSize& textSize, const wxSize& limit)
{
    // The text starts at a quarter of the width, so it needs 4/3 of its width.
    const int neededWidth = ((textSize.x + kTextRightMargin) * 4 + 2) / 3;
    // Example: a text of 300 x 40 needs width (310 * 4 + 2) / 3 = 414 and height 20 + 40 + 64 =
    // 124, so a given 200 x 120 grows to 414 x 124.
    const int neededHeight = kTextTop + textSize.y + kBelowText;
    wxSize size(std::max(given.x, neededWidth), std::max(given.y, neededHeight));
    // A non-positive limit means no cap, and the cap never goes below `given`, so even a very
    // small screen keeps at least 200 x 120.
    if (limit.x > 0)
        size.x = std::max(given.x, std::min(size.x, limit.x));
    if (limit.y > 0)
        size.y = std::max(given.y, std::min(size.y, limit.y));
    return size;
}

wxPoint MessageBoxPosition(const wxRect& mainWindow, const wxSize& boxSize)
{
    // Example: a main window at (100, 50) of 900 x 600 and a 200 x 120 box give x = 100 + 450 -
    // 100 = 450 and y = 50 + 200 - 60 = 190.
    return wxPoint(mainWindow.x + mainWindow.width / 2 - boxSize.x / 2,
                   mainWindow.y + mainWindow.height / 3 - boxSize.y / 2);
}

hMessageBox::hMessageBox(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxDialog(parent, id, wxASCII_STR("Zentrola"), pos, size, style)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(size.x / 4, kTextTop));
    auto* button =
        NewLabelledButton(this, wxID_OK, wxASCII_STR("Aceptar"), wxPoint(size.x / 2 - 40, size.y - 64), wxSize(80, 24));
    const wxSize fitted = MessageBoxSizeFor(size, label->GetBestSize(), ScreenLimit(parent));
    // The controls are moved only when the size changed, and to the same formulas as above, so
    // text and button keep their relative places.
    if (fitted != size) {
        SetSize(fitted);
        label->Move(fitted.x / 4, kTextTop);
        button->Move(fitted.x / 2 - 40, fitted.y - 64);
    }
}

namespace {

wxWindow* MainWindowAsParent()
{
    return MainWindow();
}

// The tables show their messages through the same dialog, and their dialogs
// over the main window.
const bool installed = (SetMessageDisplay(&ShowMessage), SetDialogParentSource(&MainWindowAsParent), true);

} // namespace

void ShowMessage(const std::string& text)
{
    ShowWxMessage(ToWx(WithControlsShown(text)));
}

void ShowWxMessage(const wxString& text)
{
    // The text is remembered before the modal loop, so the session's list holds it even while the
    // dialog is still open.
    RememberMessage(FromWx(text));
    wxWindow* main = MainWindow();
    hMessageBox box(main, wxID_ANY, text, wxDefaultPosition, kMessageBoxSize, wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU);
    // MainWindow is null before the frame is registered and after the frame's destructor clears
    // it.
    if (main)
        box.Move(MessageBoxPosition(main->GetRect(), box.GetSize()));
    else
        box.CentreOnScreen();
    box.ShowModal();
}
