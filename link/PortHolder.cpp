#include "link/PortHolder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const kProcessTable = "/proc";

// A process may end while its descriptors are looked at; it then holds nothing.
bool HoldsDevice(const fs::path& process, const fs::path& device)
{
    try {
        for (const fs::directory_entry& descriptor : fs::directory_iterator(process / "fd")) {
            std::error_code ignored;
            if (fs::read_symlink(descriptor.path(), ignored) == device)
                return true;
        }
    } catch (const fs::filesystem_error&) {
    }
    return false;
}

std::string ProcessName(const fs::path& process)
{
    std::ifstream comm(process / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

} // namespace

std::string PortHolderName(const std::string& devicePath)
{
    std::error_code error;
    const fs::path device = fs::weakly_canonical(devicePath, error);
    if (error || devicePath.empty())
        return {};
    const fs::path self = fs::read_symlink(fs::path(kProcessTable) / "self", error);
    try {
        for (const fs::directory_entry& process : fs::directory_iterator(kProcessTable)) {
            const std::string pid = process.path().filename().string();
            if (pid.find_first_not_of("0123456789") != std::string::npos || pid == self.string())
                continue;
            if (HoldsDevice(process.path(), device))
                return ProcessName(process.path());
        }
    } catch (const fs::filesystem_error&) {
    }
    return {};
}
