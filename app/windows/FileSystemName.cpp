#include "app/FileSystemName.h"

// The program's file functions take UTF-8 names on Windows and open them by
// their UTF-16 form, so every name the user can type reaches the disk.
std::string FileSystemName(const wxString& path)
{
    const wxScopedCharBuffer utf8 = path.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

wxString NameFromFileSystem(const std::string& bytes)
{
    return wxString::FromUTF8(bytes.data(), bytes.size());
}
