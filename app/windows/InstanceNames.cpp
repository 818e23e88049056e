#include "app/SingleInstance.h"

#include <wx/utils.h>

wxString InstanceFolder()
{
    return wxString();
}

// A mutex of the user's session; the installer looks for the same name to
// tell whether an editor runs.
wxString InstanceLockName()
{
    return wxASCII_STR("Zentrola-") + wxGetUserId();
}

// A DDE service of the user's session.
wxString InstanceService(const wxString&)
{
    return wxASCII_STR("Zentrola-") + wxGetUserId();
}
