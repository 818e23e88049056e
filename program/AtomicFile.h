#pragma once
// A file that replaces its target only when complete: the bytes go to a new
// file beside the target, which is flushed to disk and renamed over the
// target by Commit(). Until then the target is untouched; a file that was
// never committed is removed when the object dies (and by the program's
// signal handlers, see PendingTempFiles.h).
//
// The new file is private (0600) while it is written. A symbolic link is
// written through: its target is the file replaced. An existing file keeps
// its mode, and its owner and group where the process may set them; a file
// the user may not write is never replaced, nor anything that is not a
// regular file (a device, a FIFO, a folder): the object is then never open.
#include <string>
#include <string_view>

#include "program/WriteFailure.h"

class AtomicFile {
public:
    explicit AtomicFile(std::string target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False when the temporary file could not be created.
    bool IsOpen() const { return fd_ >= 0; }

    bool Write(std::string_view bytes);

    // Flushes, closes and renames over the target, then flushes the folder.
    // An existing target keeps its mode; a new file gets 0666 less the umask,
    // or stays private (0600) after KeepPrivateIfNew().
    bool Commit();

    // A new file is for its owner only: it holds a secret (a network
    // password). An existing file keeps its permissions all the same.
    void KeepPrivateIfNew() { privateIfNew_ = true; }

    // The file that is replaced: the target with its symbolic links followed.
    const std::string& Target() const { return target_; }

    // Why the file could not be created, written or committed: the first
    // failure met (cause None while none was).
    const WriteFailure& Failure() const { return failure_; }

private:
    // Keeps the first failure only: later steps fail because of it.
    bool Fail(WriteFailure failure);

    bool CloseTemp();

    std::string target_;
    std::string folder_;
    std::string tempName_;
    int fd_ = -1;
    int pending_ = -1;
    bool committed_ = false;
    bool privateIfNew_ = false;
    WriteFailure failure_;
};

// The path with every symbolic link on its last component followed (a link
// to a link, a relative link); the path itself when it is no link. A link to
// a file that does not exist yet gives that file's path.
std::string FollowLinks(const std::string& path);

// True when the path names an existing file that the user may not write
// (for root: one without any write permission, such as 0444), which a save
// must not replace.
bool IsReadOnlyFile(const std::string& path);

// True when the path (its symbolic links followed) names something that
// exists and is not a regular file, such as a device, a FIFO or a folder,
// which a save must not replace.
bool IsNotRegularFile(const std::string& path);
