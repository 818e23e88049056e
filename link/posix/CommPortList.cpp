#include "link/CommPortList.h"

#include "link/PortAnnouncement.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::atomic<bool> listingPrepared{false};

struct DiscoveryRoots {
    std::mutex mutex;
    std::string sysfsRoot;   // empty: "/sys"
    std::string announceDir; // empty: the standard folder
};

DiscoveryRoots& Roots()
{
    static DiscoveryRoots roots;
    return roots;
}

std::string SysfsRoot()
{
    DiscoveryRoots& roots = Roots();
    std::lock_guard<std::mutex> lock(roots.mutex);
    return roots.sysfsRoot.empty() ? std::string("/sys") : roots.sysfsRoot;
}

std::string StandardAnnounceDirectory()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return std::string(runtime) + "/zentrola/ports";
    return "/tmp/zentrola-" + std::to_string(getuid()) + "/ports";
}

std::string TrimmedEnd(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

// The first line of a small attribute file, without its line end; empty
// when it cannot be read.
std::string ReadAttribute(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    return TrimmedEnd(line);
}

// Orders ttyS2 before ttyS10: runs of digits compare by value.
bool NaturalLess(const std::string& a, const std::string& b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        bool digitA = std::isdigit(static_cast<unsigned char>(a[i]));
        bool digitB = std::isdigit(static_cast<unsigned char>(b[j]));
        if (digitA && digitB) {
            std::size_t endA = i, endB = j;
            while (endA < a.size() && std::isdigit(static_cast<unsigned char>(a[endA])))
                ++endA;
            while (endB < b.size() && std::isdigit(static_cast<unsigned char>(b[endB])))
                ++endB;
            std::string numA = a.substr(i, endA - i), numB = b.substr(j, endB - j);
            numA.erase(0, std::min(numA.find_first_not_of('0'), numA.size()));
            numB.erase(0, std::min(numB.find_first_not_of('0'), numB.size()));
            if (numA.size() != numB.size())
                return numA.size() < numB.size();
            if (numA != numB)
                return numA < numB;
            i = endA;
            j = endB;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

std::vector<std::string> SortedEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

// The USB device above a tty's device: the first folder that carries
// idVendor; empty when there is none.
fs::path UsbDevice(const fs::path& device, const fs::path& sysfsRoot)
{
    std::error_code error;
    fs::path folder = fs::canonical(device, error);
    const fs::path root = fs::canonical(sysfsRoot, error);
    if (error)
        return {};
    for (int level = 0; level < 8 && folder != root && folder.has_relative_path(); ++level) {
        if (fs::exists(folder / "idVendor", error))
            return folder;
        folder = folder.parent_path();
    }
    return {};
}

// The name of a USB serial device: its manufacturer and product strings.
std::string UsbName(const std::string& manufacturer, const std::string& product)
{
    if (product.find(manufacturer) != std::string::npos)
        return product;
    if (product.empty())
        return manufacturer;
    return manufacturer + " " + product;
}

void ListSystemPorts(std::vector<ListedPort>& ports)
{
    const fs::path sysfsRoot = SysfsRoot();
    const fs::path classTty = sysfsRoot / "class" / "tty";
    for (const std::string& tty : SortedEntries(classTty)) {
        const fs::path entry = classTty / tty;
        std::error_code error;
        // Virtual consoles and pseudo-terminals have no device behind them.
        if (!fs::exists(entry / "device", error))
            continue;
        // Serial 8250 slots without a UART behind them report type 0.
        if (ReadAttribute(entry / "type") == "0")
            continue;
        ListedPort port;
        port.id = "/dev/" + tty;
        port.names.shown = tty;
        const fs::path usb = UsbDevice(entry / "device", sysfsRoot);
        if (!usb.empty()) {
            port.names.product = ReadAttribute(usb / "product");
            const std::string name = UsbName(ReadAttribute(usb / "manufacturer"), port.names.product);
            if (!name.empty())
                port.names.shown = name + " (" + tty + ")";
        }
        ports.push_back(port);
    }
}

void ListAnnouncedPorts(std::vector<ListedPort>& ports)
{
    for (const AnnouncedPort& announced : ReadAnnouncedPorts(CommPortList::AnnounceDirectory())) {
        ListedPort port;
        port.id = announced.device;
        port.names.shown = announced.name;
        ports.push_back(port);
    }
}

} // namespace

void CommPortList::InitializeCom()
{
    listingPrepared = true;
}

void CommPortList::ListPorts(std::vector<std::string>& ids, std::vector<std::string>& names)
{
    ids.clear();
    names.clear();
    for (const ListedPort& port : Ports()) {
        ids.push_back(port.id);
        names.push_back(port.names.shown);
    }
}

std::vector<ListedPort> CommPortList::Ports()
{
    std::vector<ListedPort> ports;
    ListSystemPorts(ports);
    ListAnnouncedPorts(ports);
    return ports;
}

std::string CommPortList::AnnounceDirectory()
{
    DiscoveryRoots& roots = Roots();
    std::lock_guard<std::mutex> lock(roots.mutex);
    return roots.announceDir.empty() ? StandardAnnounceDirectory() : roots.announceDir;
}

void CommPortList::SetDiscoveryRootsForTesting(const std::string& sysfsRoot, const std::string& announceDir)
{
    DiscoveryRoots& roots = Roots();
    std::lock_guard<std::mutex> lock(roots.mutex);
    roots.sysfsRoot = sysfsRoot;
    roots.announceDir = announceDir;
}

void CommPortList::DiscoveryRootsForTesting(std::string& sysfsRoot, std::string& announceDir)
{
    DiscoveryRoots& roots = Roots();
    std::lock_guard<std::mutex> lock(roots.mutex);
    sysfsRoot = roots.sysfsRoot;
    announceDir = roots.announceDir;
}
