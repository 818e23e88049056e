#include "cli/PortsCommand.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/Terminal.h"
#include "link/CommPortList.h"
#include "link/PortAccess.h"
#include "link/Protocol.h"

int RunPorts(const Invocation&)
{
    CommPortList list;
    list.InitializeCom();
    // A failure is shown by main's boundary.
    for (const ListedPort& port : list.Ports()) {
        std::string line = port.id + "\t" + port.names.shown + "\t" + PortAccessText(port.id);
        const PortNameMatch match = MatchPortName(port.names, kControllerDeviceName);
        if (match != PortNameMatch::None)
            line += "\t" + PortMatchText(port.names, match);
        std::printf("%s\n", line.c_str());
    }
    FlushOutput(stdout);
    return 0;
}
