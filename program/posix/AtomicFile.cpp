#include "program/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "program/PendingTempFiles.h"

namespace {

std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

const char kTempMark[] = ".tmp";
const std::size_t kRandomLength = 8;

// The start of the temporary file's path: the target's, its name shortened
// where the mark and the random part would make it longer than a file name
// may be.
std::string TempStem(const std::string& target)
{
    const std::string::size_type slash = target.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t room = NAME_MAX - (sizeof kTempMark - 1) - kRandomLength;
    return target.size() - nameStart <= room ? target : target.substr(0, nameStart + room);
}

std::string RandomSuffix()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof kChars - 2);
    std::string suffix;
    for (std::size_t i = 0; i < kRandomLength; ++i)
        suffix += kChars[pick(generator)];
    return suffix;
}

bool SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot sync a folder; the rename itself has happened.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    const bool closed = ::close(fd) == 0;
    return synced && closed;
}

// The mode a new file of the user gets: 0666 less the umask.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool ReadOnlyFor(const std::string& path, const struct stat& status)
{
    if (::geteuid() == 0)
        return (status.st_mode & 0222) == 0;
    return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS);
}

constexpr int kMostLinks = 40;

} // namespace

std::string FollowLinks(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status;
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t length = ::readlink(current.c_str(), &link[0], link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size())
            return current;
        link.resize(static_cast<std::size_t>(length));
        current = link[0] == '/' ? link : FolderOf(current) + "/" + link;
    }
    return current;
}

bool IsReadOnlyFile(const std::string& path)
{
    const std::string target = FollowLinks(path);
    struct stat status;
    return ::stat(target.c_str(), &status) == 0 && ReadOnlyFor(target, status);
}

bool IsNotRegularFile(const std::string& path)
{
    struct stat status;
    return ::stat(FollowLinks(path).c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

AtomicFile::AtomicFile(std::string target) : target_(FollowLinks(target)), folder_(FolderOf(target_))
{
    if (IsNotRegularFile(target_)) {
        Fail({WriteCause::NotRegularFile, 0});
        return;
    }
    // Private until Commit: an interrupted save must not leave the program
    // (and its network password) readable by others.
    const std::string stem = TempStem(target_);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        const std::string name = stem + kTempMark + RandomSuffix();
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            tempName_ = name;
        else if (errno != EEXIST)
            break;
    }
    if (fd_ < 0)
        Fail(LastSystemWriteFailure());
    if (fd_ >= 0)
        pending_ = RememberPendingTempFile(tempName_);
}

AtomicFile::~AtomicFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !tempName_.empty())
        ::unlink(tempName_.c_str());
    ForgetPendingTempFile(pending_);
}

bool AtomicFile::Write(std::string_view bytes)
{
    if (fd_ < 0)
        return false;
    std::string_view::size_type done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Fail(LastSystemWriteFailure());
        }
        done += static_cast<std::string_view::size_type>(written);
    }
    return true;
}

bool AtomicFile::Fail(WriteFailure failure)
{
    if (failure_.cause == WriteCause::None)
        failure_ = failure;
    return false;
}

bool AtomicFile::CloseTemp()
{
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

bool AtomicFile::Commit()
{
    if (fd_ < 0 || committed_)
        return false;
    // Owner and group first: changing them may clear set-id bits.
    struct stat existing;
    mode_t mode;
    if (::stat(target_.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            return Fail({WriteCause::NotRegularFile, 0});
        if (ReadOnlyFor(target_, existing))
            return Fail({WriteCause::ReadOnlyFile, 0});
        struct stat own;
        if (::fstat(fd_, &own) == 0 && (own.st_uid != existing.st_uid || own.st_gid != existing.st_gid)) {
            // Only root may give the file away; others may still keep the group.
            if (::fchown(fd_, existing.st_uid, existing.st_gid) != 0 &&
                ::fchown(fd_, static_cast<uid_t>(-1), existing.st_gid) != 0) {
                // Neither: the file becomes the user's own, as a new one would.
            }
        }
        mode = existing.st_mode & 07777;
    } else if (errno == ENOENT) {
        mode = privateIfNew_ ? 0600 : NewFileMode();
    } else {
        return Fail(LastSystemWriteFailure());
    }
    // A full disk may show only when the data is flushed or closed.
    if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0)
        return Fail(LastSystemWriteFailure());
    if (!CloseTemp() || ::rename(tempName_.c_str(), target_.c_str()) != 0)
        return Fail(LastSystemWriteFailure());
    committed_ = true;
    return SyncFolder(folder_) || Fail(LastSystemWriteFailure());
}
