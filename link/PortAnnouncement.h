#pragma once
// Announcements: how a simulated controller tells port discovery on which
// pseudo-terminal it plays the controller. One file per running simulator
// in the announce folder, holding "devicepath\tname\tpid\n".
//
// An announcement names a device that the editor will send a whole program
// to (Wi-Fi password included) or take a program from, so discovery trusts
// it only when
//   - the folder and its parent are this user's own, not links, the folder
//     with mode 0700 and the parent writable by nobody else;
//   - the file is a regular file of this user (not a link);
//   - the announcing simulator is alive: it holds an exclusive lock on the
//     file for as long as it runs (a PID can be reused by anyone, a lock
//     dies with its holder);
//   - the device is a character device that belongs to this user.
// Files that fail the liveness rule are left-overs of a killed simulator
// and are removed; the others are only skipped.
#include <string>
#include <vector>

struct AnnouncedPort {
    std::string device;
    std::string name;
};

// The trusted announcements of the folder, in file name order.
std::vector<AnnouncedPort> ReadAnnouncedPorts(const std::string& folder);

// Why the folder may not hold announcements; empty when it may.
std::string AnnounceFolderProblem(const std::string& folder);

// One simulator's announcement, withdrawn (file removed, lock released) when
// the object dies. Folders that do not exist are made private; an existing
// folder that breaks the rules above is not used.
class PortAnnouncement {
public:
    PortAnnouncement(const std::string& folder, const std::string& devicePath, const std::string& name);
    ~PortAnnouncement();
    PortAnnouncement(const PortAnnouncement&) = delete;
    PortAnnouncement& operator=(const PortAnnouncement&) = delete;

    bool Announced() const { return fd >= 0; }
    // Why the port could not be announced (English, for the simulator's stderr).
    const std::string& Problem() const { return problem; }
    const std::string& Path() const { return path; }

    void Withdraw();

private:
    int fd = -1;
    std::string path;
    std::string problem;
};
