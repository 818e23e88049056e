#pragma once
// The serial ports the system knows, each with the device path SerialPort
// opens and the names the system gives it; the link picks the controller's
// port by those names (PortNames.h). First the machine's own ports (Linux:
// from sysfs, USB devices named by their product and manufacturer strings;
// Windows: from the device installer), then the ports announced by running
// simulated controllers (PortAnnouncement.h says which are trusted).
#include <stdexcept>
#include <string>
#include <vector>

#include "link/PortNames.h"
#include "program/ZentrolaException.h"

class CommPortListException : public ZentrolaException {
public:
    explicit CommPortListException(const std::string& text) : ZentrolaException(text) {}
};

struct ListedPort {
    std::string id; // what SerialPort opens: /dev/ttyUSB0, COM5
    PortNames names;
};

class CommPortList {
public:
    // Prepares the listing once per process. Nothing needs preparing here;
    // the flag is kept so that callers need not know.
    void InitializeCom();
    // Clears both lists and fills them in parallel: ids[i] is named names[i].
    void ListPorts(std::vector<std::string>& ids, std::vector<std::string>& names);
    // The same ports with every name each has.
    std::vector<ListedPort> Ports();

    // The folder in which simulated controllers announce their ports:
    // $XDG_RUNTIME_DIR/zentrola/ports, else /tmp/zentrola-<uid>/ports, unless
    // a test chose another.
    static std::string AnnounceDirectory();

    // Tests list a recorded sysfs tree (holding class/tty/...) and a private
    // announce folder instead of the machine's, under a DiscoveryRootsRestorer.
    // Empty texts restore the machine's own.
    static void SetDiscoveryRootsForTesting(const std::string& sysfsRoot, const std::string& announceDir);
    // The roots in use (empty texts: the machine's own).
    static void DiscoveryRootsForTesting(std::string& sysfsRoot, std::string& announceDir);
};

// Keeps the discovery roots as they are when it is made and puts them back
// when it dies, so that a test that lists other roots for a while cannot
// leave them changed for the next one.
class DiscoveryRootsRestorer {
public:
    DiscoveryRootsRestorer() { CommPortList::DiscoveryRootsForTesting(sysfsRoot, announceDir); }
    ~DiscoveryRootsRestorer() { CommPortList::SetDiscoveryRootsForTesting(sysfsRoot, announceDir); }
    DiscoveryRootsRestorer(const DiscoveryRootsRestorer&) = delete;
    DiscoveryRootsRestorer& operator=(const DiscoveryRootsRestorer&) = delete;

private:
    std::string sysfsRoot;
    std::string announceDir;
};
