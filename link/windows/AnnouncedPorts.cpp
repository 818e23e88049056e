#include "link/windows/AnnouncedPorts.h"

#include <windows.h>
#include <aclapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <vector>

#include "program/windows/WidePath.h"

namespace {

constexpr DWORD kLargestAnnouncement = 4096;
// The byte the announcer keeps locked: far past the text, so that locking it
// never stops anyone from reading the announcement.
constexpr DWORD kLivenessByte = 0x40000000;

class Handle {
public:
    explicit Handle(HANDLE value) : value(value) {}
    ~Handle()
    {
        if (value != INVALID_HANDLE_VALUE && value != nullptr)
            CloseHandle(value);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return value; }
    bool Valid() const { return value != INVALID_HANDLE_VALUE && value != nullptr; }

private:
    HANDLE value;
};

// The user this process runs as.
std::vector<BYTE> CurrentUser()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    const Handle owned(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size))
        return {};
    return user;
}

bool OwnedBy(HANDLE object, PSID user)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(object, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return false;
    const bool same = owner && EqualSid(owner, user);
    LocalFree(descriptor);
    return same;
}

// A real folder (no link or junction standing in for it) of this user.
bool FolderIsOurs(const std::wstring& folder, PSID user)
{
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    const Handle opened(CreateFileW(folder.c_str(), READ_CONTROL,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return opened.Valid() && OwnedBy(opened.Get(), user);
}

std::wstring ParentOf(const std::wstring& folder)
{
    const std::wstring::size_type slash = folder.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash);
}

// The simulator holds a lock on its whole file while it runs; when we can
// take one ourselves, nobody is behind the announcement any more.
bool HeldByRunningAnnouncer(HANDLE file)
{
    OVERLAPPED at{};
    at.Offset = kLivenessByte;
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        UnlockFileEx(file, 0, 1, 0, &at);
        return false;
    }
    return GetLastError() == ERROR_LOCK_VIOLATION;
}

bool ReadAnnouncement(HANDLE file, std::string& text)
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || size.QuadPart <= 0 || size.QuadPart > kLargestAnnouncement)
        return false;
    text.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD got = 0;
    if (!ReadFile(file, &text[0], static_cast<DWORD>(text.size()), &got, nullptr))
        return false;
    text.resize(got);
    return true;
}

std::vector<std::wstring> FileNames(const std::wstring& folder)
{
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do {
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
            found.cFileName[0] != L'.') // a name starting with '.' is still being written
            files.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

bool IsComIdentifier(const std::string& text)
{
    if (text.size() <= 3)
        return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != "COM"[i])
            return false;
    }
    return std::all_of(text.begin() + 3, text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ':'; });
}

std::string StandardAnnounceFolder()
{
    PWSTR local = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &local)))
        return {};
    const std::wstring folder = std::wstring(local) + L"\\Zentrola\\ports";
    CoTaskMemFree(local);
    return Utf8FromWide(folder);
}

void ListAnnouncedPorts(const std::string& folderUtf8, std::vector<std::string>& ids, std::vector<std::string>& names)
{
    std::wstring folder;
    if (folderUtf8.empty() || !WidePath(folderUtf8, folder))
        return;
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    const std::vector<BYTE> userInfo = CurrentUser();
    if (userInfo.empty())
        return;
    const PSID user = reinterpret_cast<const TOKEN_USER*>(userInfo.data())->User.Sid;
    if (!FolderIsOurs(folder, user) || !FolderIsOurs(ParentOf(folder), user))
        return;

    for (const std::wstring& name : FileNames(folder)) {
        const Handle file(CreateFileW((folder + L"\\" + name).c_str(), GENERIC_READ | READ_CONTROL,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!file.Valid() || GetFileType(file.Get()) != FILE_TYPE_DISK || !OwnedBy(file.Get(), user))
            continue;
        if (!HeldByRunningAnnouncer(file.Get()))
            continue; // left behind by a simulator that is gone
        std::string text;
        if (!ReadAnnouncement(file.Get(), text))
            continue;
        std::vector<std::string> fields;
        std::istringstream split(text.substr(0, text.find_first_of("\r\n")));
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() < 2 || !IsComIdentifier(fields[0]))
            continue;
        ids.push_back(fields[0]);
        names.push_back(fields[1]);
    }
}
