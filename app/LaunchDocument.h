#pragma once
// Opening a file or folder with the desktop's own program for it.
#include <functional>

#include <wx/string.h>

// Starts the system's viewer for the path. `failed` runs, on the window's
// thread and possibly later, when no program opened it (on Linux the
// launcher's failure is only known when it ends).
void LaunchDocument(const wxString& path, const std::function<void()>& failed);
