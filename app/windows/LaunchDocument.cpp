#include "app/LaunchDocument.h"

#include <wx/log.h>
#include <wx/utils.h>

// The shell says at once whether a program is registered for the file.
void LaunchDocument(const wxString& path, const std::function<void()>& failed)
{
    wxLogNull quiet; // the failure is told by the program's own message
    if (!wxLaunchDefaultApplication(path))
        failed();
}
