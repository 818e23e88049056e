#include "program/WriteFailure.h"

#include <windows.h>

namespace {
// Not named by every SDK's headers.
constexpr DWORD kDiskQuotaExceeded = 1295;
} // namespace

WriteCause CauseOfSystemError(int code)
{
    switch (static_cast<DWORD>(code)) {
    case ERROR_SUCCESS:
        return WriteCause::None;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return WriteCause::PermissionDenied;
    case ERROR_WRITE_PROTECT:
        return WriteCause::ReadOnlyMedium;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kDiskQuotaExceeded:
        return WriteCause::DiskFull;
    case ERROR_FILE_TOO_LARGE:
        return WriteCause::TooLarge;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_DIRECTORY:
        return WriteCause::FolderMissing;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return WriteCause::NameTooLong;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return WriteCause::InUse;
    default:
        return WriteCause::Other;
    }
}

WriteFailure LastSystemWriteFailure()
{
    const DWORD code = GetLastError();
    return {CauseOfSystemError(static_cast<int>(code)), static_cast<int>(code)};
}
