#pragma once
// Why a file could not be written, in terms the user can act on. The
// platform's own error code (errno on POSIX, GetLastError on Windows) is
// sorted into one of these causes and kept beside it.
enum class WriteCause {
    None,
    ReadOnlyFile,     // the file itself may not be written
    PermissionDenied, // the folder (or the file) refuses this user
    ReadOnlyMedium,   // the disk, card or share is mounted read-only
    DiskFull,         // no room left (or the user's quota is spent)
    TooLarge,         // larger than the system lets this file (or process) grow
    FolderMissing,    // the folder of the file does not exist
    NotRegularFile,   // the name is a folder, a device or a FIFO
    NameTooLong,      // the name or path is longer than the system allows
    InUse,            // another program holds the file
    Other,            // anything else: told with the system's code
};

struct WriteFailure {
    WriteCause cause = WriteCause::None;
    int systemCode = 0; // the platform's error code; 0 when there was none
};

// The cause of a platform error code met while creating, writing or
// replacing a file.
WriteCause CauseOfSystemError(int code);

// The failure for the error code the platform reports last (errno, or
// GetLastError on Windows).
WriteFailure LastSystemWriteFailure();
