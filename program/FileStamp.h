#pragma once
// What a program file was on disk when it was opened or saved: which file
// (device and inode) and its modification time and size. A save compares it
// with the file as it is now to tell whether someone changed the file since.
#include <cstdint>
#include <string>

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    std::int64_t size = 0;

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The file as it is now, its symbolic links followed; exists is false when
// there is none.
FileStamp StampOf(const std::string& path);
