#include "resources/Resources.h"

#include <cstring>

#include <wx/icon.h>

#include "resources/aaicon16.xpm"
#include "resources/aaicon32.xpm"

namespace {

struct NamedDrawing {
    const char* name;
    const char* svg;
};

const NamedDrawing kToolbarDrawings[] = {
    {
        "new",
#include "new.svg.inc"
    },
    {
        "open",
#include "open.svg.inc"
    },
    {
        "save",
#include "save.svg.inc"
    },
    {
        "help",
#include "help.svg.inc"
    },
    {
        "tocontroller",
#include "tocontroller.svg.inc"
    },
    {
        "review",
#include "review.svg.inc"
    },
    {
        "library",
#include "library.svg.inc"
    },
};

const char* const kApplicationDrawing =
#include "zentrola.svg.inc"
    ;

const wxSize kToolbarSize(16, 16);

} // namespace

wxBitmapBundle LoadResourceBitmap(const char* name)
{
    for (const NamedDrawing& drawing : kToolbarDrawings) {
        if (std::strcmp(drawing.name, name) == 0)
            return wxBitmapBundle::FromSVG(drawing.svg, kToolbarSize);
    }
    return wxBitmapBundle();
}

wxIconBundle LoadResourceIcon(const char* name)
{
    wxIconBundle icons;
    if (std::strcmp(name, "AAICON") != 0)
        return icons;
    // The small sizes are drawn pixel by pixel, the larger ones from the
    // drawing the desktop's launchers show.
    icons.AddIcon(wxIcon(aaicon16_xpm));
    icons.AddIcon(wxIcon(aaicon32_xpm));
    const wxBitmapBundle large = wxBitmapBundle::FromSVG(kApplicationDrawing, wxSize(256, 256));
    for (int size : {48, 64, 128, 256}) {
        wxIcon icon;
        icon.CopyFromBitmap(large.GetBitmap(wxSize(size, size)));
        icons.AddIcon(icon);
    }
    return icons;
}
