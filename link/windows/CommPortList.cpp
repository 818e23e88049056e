// Port discovery on Windows: the ports class of the device installer
// (SetupAPI), each port with the name Device Manager shows ("Mirvak VCP
// (COM5)", or a driver's generic "USB Serial Port (COM5)"), the device's
// description and the product string its USB device reports; then ports the
// system maps without a device entry, then the ports announced by simulated
// controllers.
#include "link/CommPortList.h"

#include <windows.h>
#include <devguid.h>
#include <devpropdef.h>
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

// DEVPKEY_Device_BusReportedDeviceDesc, spelt out: the toolchain's header
// declares it without a library that defines it.
const DEVPROPKEY kBusReportedDeviceDesc = {
    {0x540b947e, 0x8b40, 0x45bc, {0xa8, 0xa2, 0x6a, 0x0b, 0x89, 0x4c, 0xbd, 0xa2}}, 4};

// The product string the USB device reported when it was plugged in.
std::wstring BusReportedText(HDEVINFO set, SP_DEVINFO_DATA& device)
{
    wchar_t text[256] = {};
    DEVPROPTYPE type = 0;
    if (!SetupDiGetDevicePropertyW(set, &device, &kBusReportedDeviceDesc, &type, reinterpret_cast<BYTE*>(text),
                                   sizeof text - sizeof(wchar_t), nullptr, 0) ||
        type != DEVPROP_TYPE_STRING)
        return {};
    return text;
}

using Port = ListedPort;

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
        Port port;
        port.id = id;
        port.names.shown = Utf8FromWide(DeviceText(set, device, SPDRP_FRIENDLYNAME));
        port.names.description = Utf8FromWide(DeviceText(set, device, SPDRP_DEVICEDESC));
        port.names.product = Utf8FromWide(BusReportedText(set, device));
        if (port.names.shown.empty())
            port.names.shown = port.names.description.empty() ? id : port.names.description;
        ports.push_back(port);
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
        if (IsComIdentifier(id) && !known) {
            Port port;
            port.id = id;
            port.names.shown = id;
            ports.push_back(port);
        }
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
    for (const Port& port : Ports()) {
        ids.push_back(port.id);
        names.push_back(port.names.shown);
    }
}

std::vector<ListedPort> CommPortList::Ports()
{
    std::vector<Port> ports;
    ListInstalledPorts(ports);
    ListMappedPorts(ports);
    std::stable_sort(ports.begin(), ports.end(),
                     [](const Port& a, const Port& b) { return ComNumberLess(a.id, b.id); });
    std::vector<std::string> ids;
    std::vector<std::string> names;
    ListAnnouncedPorts(AnnounceDirectory(), ids, names);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Port port;
        port.id = ids[i];
        port.names.shown = names[i];
        ports.push_back(port);
    }
    return ports;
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
