#include "cli/PortsCommand.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/PortAccess.h"
#include "cli/Terminal.h"
#include "link/CommPortList.h"

int RunPorts(const Invocation&)
{
    std::vector<std::string> ids;
    std::vector<std::string> names;
    CommPortList list;
    list.InitializeCom();
    list.ListPorts(ids, names); // a failure is shown by main's boundary
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::string name = i < names.size() ? names[i] : std::string();
        std::printf("%s\t%s\t%s\n", ids[i].c_str(), name.c_str(), PortAccessText(ids[i]).c_str());
    }
    FlushOutput(stdout);
    return 0;
}
