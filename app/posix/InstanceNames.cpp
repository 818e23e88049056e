#include "app/SingleInstance.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace {

// One editor per user and display: an editor on another display (a second
// seat, a private Xvfb) is a session of its own.
wxString SessionKey()
{
    wxString display;
    if (!wxGetEnv(wxASCII_STR("WAYLAND_DISPLAY"), &display))
        wxGetEnv(wxASCII_STR("DISPLAY"), &display);
    wxString key = wxASCII_STR("zentrola-") + wxGetUserId() + wxASCII_STR("-") + display;
    for (wxString::iterator it = key.begin(); it != key.end(); ++it)
        if (!wxIsalnum(*it) && *it != '-' && *it != '_')
            *it = '_';
    return key;
}

} // namespace

wxString InstanceFolder()
{
    wxString runtime;
    if (wxGetEnv(wxASCII_STR("XDG_RUNTIME_DIR"), &runtime) && wxDirExists(runtime))
        return runtime;
    return wxFileName::GetTempDir();
}

wxString InstanceLockName()
{
    return SessionKey() + wxASCII_STR(".lock");
}

// A socket file: the toolkit's channel takes a path as a local socket.
wxString InstanceService(const wxString& folder)
{
    return wxFileName(folder, SessionKey() + wxASCII_STR(".socket")).GetFullPath();
}
