#pragma once
// One editor per user session: a file opened from the desktop while an
// editor runs goes to that editor (which opens it, asking about unsaved
// changes) instead of a second window on top of the first. The running
// editor holds a lock and listens on a local channel (a socket in the
// user's runtime folder; a DDE service on Windows).
#include <functional>
#include <memory>

#include <wx/defs.h>
#include <wx/ipc.h>
#include <wx/snglinst.h>
#include <wx/string.h>

class SingleInstance {
public:
    // `folder`: where the lock and the channel live (InstanceFolder()).
    explicit SingleInstance(const wxString& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool AnotherIsRunning() const;

    // Gives the file ("" for none: the running editor comes to the front)
    // to the running editor; false when it could not be reached, and then
    // this editor should start after all, so that no file is left unopened.
    bool Forward(const wxString& file) const;

    // Listens for files sent by later editors; each reaches `open` from the
    // event loop, after the sender was answered.
    bool Serve(std::function<void(const wxString&)> open);

private:
    wxString service;
    wxSingleInstanceChecker checker;
    std::unique_ptr<wxServer> server;
};

// The user's runtime folder ($XDG_RUNTIME_DIR, else the temporary folder);
// unused on Windows, where the lock and the service are named only.
wxString InstanceFolder();
// The lock's name (a file in that folder; a mutex on Windows).
wxString InstanceLockName();
// The channel's name for that folder.
wxString InstanceService(const wxString& folder);
