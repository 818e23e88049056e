#include "link/PortAccess.h"

#include <windows.h>

#include "link/PortRefusal.h"
#include "program/Cp1252.h"
#include "program/windows/WidePath.h"

std::string PortAccessText(const std::string& devicePath)
{
    const std::string prefix = "\\\\.\\";
    const std::string path = devicePath.compare(0, prefix.size(), prefix) == 0 ? devicePath : prefix + devicePath;
    std::wstring wide;
    if (!WidePath(path, wide))
        return Cp1252ToUtf8("no existe");
    // Tried as the link opens it: read and write, shared with nobody.
    const HANDLE port = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (port != INVALID_HANDLE_VALUE) {
        CloseHandle(port);
        return Cp1252ToUtf8("disponible");
    }
    return Cp1252ToUtf8(WindowsPortRefusal(GetLastError()).text);
}
