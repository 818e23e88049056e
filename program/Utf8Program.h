#pragma once
// Program files written by hand in UTF-8. A file that is valid UTF-8, holds
// at least one multi-byte character, and whose every character Windows-1252
// holds, is taken as UTF-8 and converted; anything else is program text
// (Windows-1252) already. A leading byte order mark alone also marks UTF-8.
#include <optional>
#include <string>
#include <string_view>

// The file's bytes as program text when they are such UTF-8 (a leading byte
// order mark dropped); nothing otherwise.
std::optional<std::string> Utf8AsProgramText(std::string_view bytes);
