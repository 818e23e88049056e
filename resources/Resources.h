#pragma once
// The pictures carried by the executable, looked up by resource name: the
// toolbar pictures "new", "open", "save", "help", "tocontroller", "review",
// "library" and the application icon "AAICON". Both come in every size the
// screen's scale asks for.
#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

// A toolbar picture, 16 pixels at 100 % and drawn anew at larger scales; an
// empty bundle when no picture has that name.
wxBitmapBundle LoadResourceBitmap(const char* name);

// The icon in all its sizes (16 to 256 pixels); empty when no icon has that
// name.
wxIconBundle LoadResourceIcon(const char* name);
