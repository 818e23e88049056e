#pragma once
// A simulated controller offered to Windows programs running under Wine.
// While this lives, COMn of the Wine prefix leads to the simulator's
// pseudo-terminal (a link in the prefix's dosdevices folder), and a file in
// the prefix user's %LOCALAPPDATA%\Zentrola\ports announces COMn with the
// controller's name, as the Windows build's port search reads it: "COMn<TAB>
// name<TAB>pid", the byte at 0x40000000 locked for as long as this lives (a
// file whose lock nobody holds is a left-over). Both go when it dies.
#include <string>

// 1 to 255 for "COM1" to "COM255" (any letter case), else 0.
int ComNumber(const std::string& text);

class WinePort {
public:
    // Throws SimulatorException when the prefix has no such folders, the COM
    // name is not one, or the port or the announcement cannot be made.
    WinePort(const std::string& prefix, const std::string& com, const std::string& devicePath, const std::string& name);
    ~WinePort();
    WinePort(const WinePort&) = delete;
    WinePort& operator=(const WinePort&) = delete;

    const std::string& ComName() const { return comName; }
    const std::string& LinkPath() const { return link; }
    const std::string& AnnouncementPath() const { return path; }

private:
    std::string comName;
    std::string link;
    std::string devicePath;
    std::string path;
    int fd = -1;
};
