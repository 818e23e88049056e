/*
 * Finds the user's data folder from %APPDATA% and the running program's folder from its module
 * file name, both returned as UTF-8.
 */
#include "library/LibraryFolders.h"

#include <windows.h>

#include "program/windows/WidePath.h"

std::string UserDataFolder()
{
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (!appData || !*appData)
        return {};
    return Utf8FromWide(std::wstring(appData) + L"\\Zentrola");
}

std::string ExecutableFolder()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &name[0], static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        // A length equal to the buffer size means the name was cut short, so the buffer doubles
        // and the call is tried again. A length of 0 is a failure.
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    // Either separator ends the folder. A name with neither is returned whole.
    const std::size_t slash = name.find_last_of(L"\\/");
    return Utf8FromWide(slash == std::wstring::npos ? name : name.substr(0, slash));
}
