#include "app/SingleInstance.h"

#include <wx/utils.h>

wxString InstanceFolder()
{
    return wxString();
}

// A mutex of the user's session, whose name the installer knows: it asks
// to close a running editor before replacing it.
wxString InstanceLockName()
{
    return wxASCII_STR("ZentrolaEditor");
}

// A DDE service of the user's session.
wxString InstanceService(const wxString&)
{
    return wxASCII_STR("Zentrola-") + wxGetUserId();
}
