#include "program/FileStamp.h"

#include <sys/stat.h>

FileStamp StampOf(const std::string& path)
{
    FileStamp stamp;
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.modifiedSeconds = status.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = status.st_mtim.tv_nsec;
    stamp.size = status.st_size;
    return stamp;
}
