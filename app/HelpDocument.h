#pragma once
#include <functional>

#include <wx/string.h>

// The help document "Zentrola.pdf": beside the executable, or in the data
// folder of an installation (share/zentrola next to the executable's bin).
// Empty when there is none.
wxString FindHelpDocument(const wxString& executablePath);

// How a document is handed to a viewer: `failed` runs when none opened it.
using DocumentLauncher = std::function<void(const wxString& path, const std::function<void()>& failed)>;

// Opens the help document with the system's viewer through `launch`; when
// there is no document, or no viewer opens it, tells the user where the
// guide is (or should be), offering to open the guide's folder.
void OpenHelpDocument(const wxString& executablePath, const DocumentLauncher& launch);

// The question shown when no viewer opened the guide; "Abrir la carpeta"
// opens the guide's folder through `launch`.
void TellGuideDidNotOpen(const wxString& document, const DocumentLauncher& launch);
