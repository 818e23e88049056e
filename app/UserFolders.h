#pragma once
// Where the user's own programs live: "Zentrola" in the user's documents
// folder (Documents\Zentrola on Windows, the desktop's documents folder on
// Linux). On the editor's first run the examples installed with it (which
// may be read-only) are copied there, so that they can be edited and saved.
#include <vector>

#include <wx/string.h>

// The folder for the user's programs; tests replace it through
// ProgramsFolderOverride().
wxString UserProgramsFolder();
wxString& ProgramsFolderOverride();

// The example programs installed with the editor: "ejemplos" beside the
// executable, or share/zentrola beside its bin folder; "" when neither holds one.
wxString InstalledExamplesFolder(const wxString& executablePath);

// When the programs folder does not exist yet: creates it and copies every
// example (*.zolp) of the examples folder into it, as the user's own
// writable files. A folder that exists is left alone, so no file of the
// user's is ever replaced and an example the user deleted does not come
// back. Returns the files copied.
std::vector<wxString> CopyExamplesOnFirstRun(const wxString& examplesFolder, const wxString& programsFolder);
