#pragma once
#include <string>

#include <wx/string.h>

// A path as the file system spells it: in the file-name encoding of the
// platform, and in UTF-8 (the encoding of Linux file names in practice)
// where that encoding cannot hold the name, as under the C locale.
std::string FileSystemName(const wxString& path);

// A name from the file system (or the command line) as text. Bytes that are
// no valid UTF-8 are kept as characters of their own, so that FileSystemName
// gives the very same bytes back.
wxString NameFromFileSystem(const std::string& bytes);
