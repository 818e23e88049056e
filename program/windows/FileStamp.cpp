#include "program/FileStamp.h"

#include <windows.h>

#include "program/windows/WidePath.h"

// The volume's serial number and the file's index name the file; the last
// write time is kept in 100 ns steps since 1601.
FileStamp StampOf(const std::string& path)
{
    FileStamp stamp;
    std::wstring wide;
    if (!WidePath(path, wide))
        return stamp;
    const HANDLE file =
        CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return stamp;
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileInformationByHandle(file, &information)) {
        const auto join = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
        const std::uint64_t written =
            join(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime);
        stamp.exists = true;
        stamp.device = information.dwVolumeSerialNumber;
        stamp.inode = join(information.nFileIndexHigh, information.nFileIndexLow);
        stamp.modifiedSeconds = static_cast<std::int64_t>(written / 10000000);
        stamp.modifiedNanoseconds = static_cast<long>(written % 10000000) * 100;
        stamp.size = static_cast<std::int64_t>(join(information.nFileSizeHigh, information.nFileSizeLow));
    }
    CloseHandle(file);
    return stamp;
}
