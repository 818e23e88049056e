#include "program/FileStamp.h"

bool FileStamp::operator==(const FileStamp& other) const
{
    if (exists != other.exists)
        return false;
    return !exists || (device == other.device && inode == other.inode && modifiedSeconds == other.modifiedSeconds &&
                       modifiedNanoseconds == other.modifiedNanoseconds && size == other.size);
}
