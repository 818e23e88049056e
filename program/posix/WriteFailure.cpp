#include "program/WriteFailure.h"

#include <cerrno>

WriteCause CauseOfSystemError(int code)
{
    switch (code) {
    case 0:
        return WriteCause::None;
    case EACCES:
    case EPERM:
        return WriteCause::PermissionDenied;
    case EROFS:
        return WriteCause::ReadOnlyMedium;
    case ENOSPC:
    case EDQUOT:
        return WriteCause::DiskFull;
    case EFBIG:
        return WriteCause::TooLarge;
    case ENOENT:
    case ENOTDIR:
        return WriteCause::FolderMissing;
    case EISDIR:
        return WriteCause::NotRegularFile;
    case ENAMETOOLONG:
        return WriteCause::NameTooLong;
    case EBUSY:
    case ETXTBSY:
        return WriteCause::InUse;
    default:
        return WriteCause::Other;
    }
}

WriteFailure LastSystemWriteFailure()
{
    const int code = errno;
    return {CauseOfSystemError(code), code};
}
