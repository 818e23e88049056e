#include "cli/PortAccess.h"

#include <windows.h>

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
    switch (const DWORD error = GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return Cp1252ToUtf8("ocupado por otro programa");
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return Cp1252ToUtf8("no existe");
    case ERROR_GEN_FAILURE:
    case ERROR_DEVICE_NOT_CONNECTED:
        return Cp1252ToUtf8("sin dispositivo detr\xE1s");
    default:
        return Cp1252ToUtf8("no se puede abrir: error ") + std::to_string(error);
    }
}
