#pragma once
// File names travel through the program as UTF-8; Windows opens files by
// their UTF-16 names.
#include <string>

// False when the text is not valid UTF-8 or holds a NUL.
bool WidePath(const std::string& utf8, std::wstring& wide);
std::string Utf8FromWide(const std::wstring& wide);
