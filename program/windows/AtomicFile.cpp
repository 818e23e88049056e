// The atomic file on Windows. The temporary file is a C runtime descriptor
// opened by its UTF-16 name beside the target (open for deletion by others,
// so that the console's control handler can remove it while it is written);
// Commit flushes it and puts it in the target's place with ReplaceFileW,
// which keeps the target's attributes, security and creation time, or with
// MoveFileExW write-through when there is no target yet.
//
// A symbolic link (or a junction) is written through, as on POSIX: the file
// it leads to is replaced and the link stays. Other reparse points, such as
// the placeholders of files synchronised with a cloud, are the file itself.
#include "program/AtomicFile.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <random>
#include <utility>

#include "program/PendingTempFiles.h"
#include "program/windows/WidePath.h"

namespace {

// The longest name of one path component on Windows' file systems.
constexpr std::size_t kNameMax = 255;
const char kTempMark[] = ".tmp";
const std::size_t kRandomLength = 8;
// What a replaced file keeps of its attributes besides its security.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

std::string::size_type LastSeparator(const std::string& path)
{
    return path.find_last_of("\\/");
}

std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = LastSeparator(path);
    if (slash == std::string::npos)
        return ".";
    return path.substr(0, slash + 1);
}

// The target's path with its name shortened where the mark and the random
// part would make it longer than a name may be; cut at a character's start.
std::string TempStem(const std::string& target)
{
    const std::string::size_type slash = LastSeparator(target);
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t room = kNameMax - (sizeof kTempMark - 1) - kRandomLength;
    std::wstring name;
    if (!WidePath(target.substr(nameStart), name) || name.size() <= room)
        return target;
    std::size_t keep = room;
    if (keep > 0 && name[keep - 1] >= 0xD800 && name[keep - 1] <= 0xDBFF)
        --keep; // not half a surrogate pair
    return target.substr(0, nameStart) + Utf8FromWide(name.substr(0, keep));
}

std::string RandomSuffix()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof kChars - 2);
    std::string suffix;
    for (std::size_t i = 0; i < kRandomLength; ++i)
        suffix += kChars[pick(generator)];
    return suffix;
}

// Best effort: not every file system lets a folder be flushed; the
// replacement itself has happened by then.
void FlushFolder(const std::string& folder)
{
    std::wstring wide;
    if (!WidePath(folder, wide))
        return;
    const HANDLE handle =
        CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    FlushFileBuffers(handle);
    CloseHandle(handle);
}

// The reparse tag of a file that is a reparse point; 0 for any other.
DWORD ReparseTag(const std::wstring& path)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? found.dwReserved0 : 0;
}

bool IsLink(const std::wstring& path)
{
    const DWORD tag = ReparseTag(path);
    return tag != 0 && IsReparseTagNameSurrogate(tag);
}

// The path Windows reaches when it opens the file, links followed, without
// the \\?\ mark of the long form; empty when it cannot be opened.
std::wstring FinalPath(const std::wstring& path)
{
    const HANDLE handle =
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    std::wstring final(1024, L'\0');
    DWORD length = GetFinalPathNameByHandleW(handle, &final[0], static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length + 1);
        length = GetFinalPathNameByHandleW(handle, &final[0], static_cast<DWORD>(final.size()), 0);
    }
    CloseHandle(handle);
    if (length == 0 || length >= final.size())
        return {};
    final.resize(length);
    if (final.compare(0, 8, L"\\\\?\\UNC\\") == 0)
        return L"\\" + final.substr(7);
    if (final.compare(0, 4, L"\\\\?\\") == 0)
        return final.substr(4);
    return final;
}

// Not to be replaced by a save: marked read-only, or not writable by this
// user. A file open elsewhere without sharing is not read-only.
bool ReadOnlyFor(const std::wstring& path, DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return true;
    const HANDLE handle =
        CreateFileW(path.c_str(), FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    return GetLastError() == ERROR_ACCESS_DENIED;
}

} // namespace

// Followed whenever Windows reaches the file under another path: besides
// links, that is only the same file under its long name or its own drive,
// which is as good a place to replace it. (Wine shows the file system's
// symbolic links only this way, not as reparse points.) A link that leads
// nowhere stays itself, and a save refuses to replace it.
std::string FollowLinks(const std::string& path)
{
    std::wstring wide;
    if (!WidePath(path, wide) || wide.empty())
        return path;
    const std::wstring final = FinalPath(wide);
    if (final.empty())
        return path;
    std::wstring full(final.size() + MAX_PATH, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr);
    if (length > 0 && length < full.size() &&
        CompareStringOrdinal(full.c_str(), static_cast<int>(length), final.c_str(), static_cast<int>(final.size()),
                             TRUE) == CSTR_EQUAL)
        return path;
    return Utf8FromWide(final);
}

bool IsReadOnlyFile(const std::string& path)
{
    std::wstring wide;
    if (!WidePath(FollowLinks(path), wide))
        return false;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           ReadOnlyFor(wide, attributes);
}

// A folder, or a device (NUL, CON, COM1) that Windows opens by its name.
bool IsNotRegularFile(const std::string& path)
{
    std::wstring wide;
    if (!WidePath(FollowLinks(path), wide))
        return false;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    const HANDLE handle = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool device = GetFileType(handle) != FILE_TYPE_DISK;
    CloseHandle(handle);
    return device;
}

AtomicFile::AtomicFile(std::string target) : target_(FollowLinks(target)), folder_(FolderOf(target_))
{
    if (IsNotRegularFile(target_)) {
        Fail({WriteCause::NotRegularFile, 0});
        return;
    }
    const std::string stem = TempStem(target_);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        const std::string name = stem + kTempMark + RandomSuffix();
        std::wstring wide;
        if (!WidePath(name, wide)) {
            Fail({WriteCause::Other, 0});
            break;
        }
        const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() != ERROR_FILE_EXISTS) {
                Fail(LastSystemWriteFailure());
                break;
            }
            continue;
        }
        fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
        if (fd_ < 0) {
            Fail({WriteCause::Other, 0});
            CloseHandle(handle);
            DeleteFileW(wide.c_str());
            break;
        }
        tempName_ = name;
    }
    if (fd_ >= 0)
        pending_ = RememberPendingTempFile(tempName_);
}

AtomicFile::~AtomicFile()
{
    if (fd_ >= 0)
        _close(fd_);
    std::wstring wide;
    if (!committed_ && !tempName_.empty() && WidePath(tempName_, wide))
        DeleteFileW(wide.c_str());
    ForgetPendingTempFile(pending_);
}

bool AtomicFile::Write(std::string_view bytes)
{
    if (fd_ < 0)
        return false;
    std::string_view::size_type done = 0;
    while (done < bytes.size()) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        const int written = _write(fd_, bytes.data() + done, chunk);
        if (written <= 0)
            return Fail(LastSystemWriteFailure());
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
    return _close(fd) == 0;
}

bool AtomicFile::Commit()
{
    if (fd_ < 0 || committed_)
        return false;
    std::wstring target;
    std::wstring temporary;
    if (!WidePath(target_, target) || !WidePath(tempName_, temporary))
        return Fail({WriteCause::Other, 0});

    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND)
        return Fail(LastSystemWriteFailure());
    // A read-only file is not replaced behind the user's back, nor is a
    // folder, nor a link that leads nowhere (it would become a file).
    if (exists && ((attributes & FILE_ATTRIBUTE_DIRECTORY) || IsLink(target)))
        return Fail({WriteCause::NotRegularFile, 0});
    if (exists && ReadOnlyFor(target, attributes))
        return Fail({WriteCause::ReadOnlyFile, 0});

    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
    if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle))
        return Fail(LastSystemWriteFailure());
    if (!CloseTemp())
        return Fail(LastSystemWriteFailure());

    bool replaced = false;
    if (exists) {
        replaced = ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr);
        // Gone in the meantime: then there is nothing to keep.
        if (!replaced && GetLastError() != ERROR_FILE_NOT_FOUND)
            return Fail(LastSystemWriteFailure());
    }
    if (!replaced &&
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Fail(LastSystemWriteFailure());
    committed_ = true;
    // ReplaceFileW keeps them on Windows; other implementations of the call
    // only rename, so the attributes the file had are given back here too.
    if (exists)
        SetFileAttributesW(target.c_str(), attributes & kKeptAttributes);
    FlushFolder(folder_);
    return true;
}
