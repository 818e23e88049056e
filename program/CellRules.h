#pragma once
// The rules that table cells must keep before a program leaves the editor.
// Pure functions over program text (Windows-1252 bytes); the grid-bound
// CellChecker and the command-line tool both apply these.
#include <optional>
#include <string>
#include <vector>

enum class CellRule {
    None,       // any text the code page can hold but NUL, CR and LF (they end a line)
    Name,       // labels
    Number,     // decimal digits
    Choice,     // one of a list, exact and case-sensitive
    NumberList, // digits and spaces
    MacroSteps, // digits, space, N C S D I P in either case
    HexCode,    // exactly 8 hexadecimal digits
    IpChars,    // digits and dots
    NoSpaces,   // printable characters but a space
    RowNumber,  // decimal digits, at least one: a row's number, a count
    Printable,  // printable characters: no control character (C0, DEL)
};

// "Error de sintaxis:\n": the start of every rule failure.
extern const std::string kSintaxErrorPrefix;

// The reason the text breaks the rule ("número no válido", ...), in
// Windows-1252, or nothing when it passes. A label names its first character
// that is not allowed: caracter no permitido: "/" (a control character by its
// code point, U+001B). `choices` is used by Choice only.
std::optional<std::string> BrokenRule(CellRule rule, const std::string& text,
                                      const std::vector<std::string>& choices = {});

// Where a failing cell is, for the user: "CAPTION, fila N, columna HEADER",
// with the 1-based row and the column's header as the table shows it.
std::string CellPlace(const std::string& caption, int row, const std::string& header);

// The whole message of a failure: the prefix followed by the reason.
std::string SintaxErrorMessage(const std::string& reason);

// The reason for a cell holding a character that Windows-1252 cannot hold
// (only reachable from a window, where the user types Unicode), given as its
// code point: "caracter no representable: U+03A9".
std::string UnencodableCharReason(char32_t codePoint);

// Whether a cell holding characters that Windows-1252 cannot hold breaks the
// rule with UnencodableCharReason: the rules that accept any other character.
// (Every rule with a character set rejects them with its own reason, as the
// characters read as '?'.)
bool RejectsUnencodableWithOwnMessage(CellRule rule);
