#pragma once
// Text for the user's eyes that may hold bytes from a program file, the
// controller or a file name: control characters are written out ("\x1B")
// instead of being sent to a terminal or a window, where ESC would start an
// escape sequence (a line "N1 \x1B[2J" would clear the screen). Line ends
// and tabs stay: messages are made of lines.
#include <string>
#include <string_view>

// Windows-1252 in and out: C0 controls but LF and TAB, DEL, and the bytes the
// code page leaves undefined (read as C1 controls) become "\xHH".
std::string WithControlsShown(std::string_view text);
