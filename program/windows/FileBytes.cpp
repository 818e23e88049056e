#include "program/FileBytes.h"

#include <windows.h>

#include "program/windows/WidePath.h"

bool ReadFileBytes(const std::string& fileName, std::string& bytes)
{
    std::wstring wide;
    if (fileName.empty() || !WidePath(fileName, wide))
        return false;
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // Only files on a disk: a device or a pipe could block or never end.
    bool ok = GetFileType(file) == FILE_TYPE_DISK;
    char buffer[65536];
    while (ok) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    CloseHandle(file);
    return ok;
}
