#pragma once
#include <functional>

#include <wx/string.h>

// The help document "Zentrola.pdf": beside the executable, or in the data
// folder of an installation (share/zentrola next to the executable's bin).
// Empty when there is none.
wxString FindHelpDocument(const wxString& executablePath);

// Opens the help document with the system's viewer through `launch`; when
// there is no document, or the viewer cannot be started, tells the user
// where the guide is (or should be).
void OpenHelpDocument(const wxString& executablePath, const std::function<bool(const wxString&)>& launch);
