#pragma once
// Program files written by hand in UTF-8. A file that is valid UTF-8 and
// holds at least one multi-byte character is taken as UTF-8 and converted;
// anything else is program text (Windows-1252) already. A leading byte order
// mark alone also marks UTF-8. A character Windows-1252 cannot hold becomes
// '?' and is told with its own place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file's bytes as program text when they are such UTF-8 (a leading byte
// order mark dropped); nothing otherwise. Each character the code page
// cannot hold adds to *unencodable, when given, a text in UTF-8:
// "línea 3, columna 7: '→' no existe en Windows-1252".
std::optional<std::string> Utf8AsProgramText(std::string_view bytes, std::vector<std::string>* unencodable = nullptr);
