// Port discovery on Windows: the ports class of the device installer
// (SetupAPI), which names each port as Device Manager does ("Mirvak VCP
// (COM5)"), then ports the system maps without a device entry, then the
// ports announced by simulated controllers.
#include "link/CommPortList.h"

#include <windows.h>
#include <devguid.h>
#include <setupapi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "link/windows/AnnouncedPorts.h"
#include "program/windows/WidePath.h"

namespace {

std::atomic<bool> listingPrepared{false};

struct DiscoveryRoots {
    std::mutex mutex;
    std::string announceDir; // empty: the standard folder
};

DiscoveryRoots& Roots()
{
    static DiscoveryRoots roots;
    return roots;
}

// COM2 before COM10.
bool ComNumberLess(const std::string& a, const std::string& b)
{
    const unsigned long numberA = std::strtoul(a.c_str() + 3, nullptr, 10);
    const unsigned long numberB = std::strtoul(b.c_str() + 3, nullptr, 10);
    return numberA != numberB ? numberA < numberB : a < b;
}

std::wstring RegistryText(HKEY key, const wchar_t* value)
{
    wchar_t text[256] = {};
    DWORD size = sizeof text - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key, value, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    return text;
}

std::wstring DeviceText(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property)
{
    wchar_t text[256] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type, reinterpret_cast<BYTE*>(text),
                                           sizeof text - sizeof(wchar_t), nullptr) ||
        type != REG_SZ)
        return {};
    return text;
}

struct Port {
    std::string id;
    std::string name;
};

void ListInstalledPorts(std::vector<Port>& ports)
{
    const HDEVINFO set = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        throw CommPortListException("SetupDiGetClassDevs ERROR");
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(set, index, &device); ++index) {
        const HKEY key = SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE)
            continue;
        const std::string id = Utf8FromWide(RegistryText(key, L"PortName"));
        RegCloseKey(key);
        if (!IsComIdentifier(id))
            continue; // printer ports share the class
        std::wstring name = DeviceText(set, device, SPDRP_FRIENDLYNAME);
        if (name.empty())
            name = DeviceText(set, device, SPDRP_DEVICEDESC);
        ports.push_back({id, name.empty() ? id : Utf8FromWide(name)});
    }
    SetupDiDestroyDeviceInfoList(set);
}

// Ports the serial drivers registered without a device entry of the ports
// class (old drivers, compatibility layers): known by their identifier only.
void ListMappedPorts(std::vector<Port>& ports)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[256];
        DWORD valueNameSize = 256;
        wchar_t data[64] = {};
        DWORD dataSize = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG result = RegEnumValueW(key, index, valueName, &valueNameSize, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data), &dataSize);
        if (result == ERROR_NO_MORE_ITEMS)
            break;
        if (result != ERROR_SUCCESS || type != REG_SZ)
            continue;
        const std::string id = Utf8FromWide(data);
        const bool known = std::any_of(ports.begin(), ports.end(), [&](const Port& port) {
            return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, port.id.c_str(), -1, id.c_str(), -1) == CSTR_EQUAL;
        });
        if (IsComIdentifier(id) && !known)
            ports.push_back({id, id});
    }
    RegCloseKey(key);
}

} // namespace

void CommPortList::InitializeCom()
{
    // The device installer's functions need no COM.
    listingPrepared = true;
}

void CommPortList::ListPorts(std::vector<std::string>& ids, std::vector<std::string>& names)
{
    ids.clear();
    names.clear();
    std::vector<Port> ports;
    ListInstalledPorts(ports);
    ListMappedPorts(ports);
    std::stable_sort(ports.begin(), ports.end(),
                     [](const Port& a, const Port& b) { return ComNumberLess(a.id, b.id); });
    for (const Port& port : ports) {
        ids.push_back(port.id);
        names.push_back(port.name);
    }
    ListAnnouncedPorts(AnnounceDirectory(), ids, names);
}

std::string CommPortList::AnnounceDirectory()
{
    DiscoveryRoots& roots = Roots();
    std::lock_guard<std::mutex> lock(roots.mutex);
    return roots.announceDir.empty() ? StandardAnnounceFolder() : roots.announceDir;
}

void CommPortList::SetDiscoveryRootsForTesting(const std::string&, const std::string& announceDir)
{
    DiscoveryRoots& roots = Roots();
    std::lock_guard<std::mutex> lock(roots.mutex);
    roots.announceDir = announceDir;
}

void CommPortList::DiscoveryRootsForTesting(std::string& sysfsRoot, std::string& announceDir)
{
    DiscoveryRoots& roots = Roots();
    std::lock_guard<std::mutex> lock(roots.mutex);
    sysfsRoot.clear(); // the machine's ports come from its device list
    announceDir = roots.announceDir;
}
