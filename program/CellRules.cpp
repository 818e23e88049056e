#include "program/CellRules.h"
#include "program/LabelCharacters.h"

#include <algorithm>
#include <cstdio>

const std::string kSintaxErrorPrefix = "Error de sintaxis:\n";

namespace {

// Letters, digits, "_+- ", and the letters of Spanish outside A-Z: Ñ ñ and
// the accented vowels (labels never reach the controller).
const std::string kNameChars =
    "ABCDEFGHIJKLMN\xD1OPQRSTUVWXYZabcdefghijklmn\xF1opqrstuvwxyz0123456789_+- "
    "\xE1\xE9\xED\xF3\xFA\xFC\xC1\xC9\xCD\xD3\xDA\xDC";
const std::string kDigits = "0123456789";
const std::string kDigitsAndSpace = "0123456789 ";
const std::string kMacroStepChars = "0123456789 NCSDIPncsdip";
const std::string kHexDigits = "0123456789ABCDEFabcdef";
const std::string kIpChars = "0123456789.";

const std::string kBadNameChar = "caracter no permitido";
const std::string kBadNumber = "n\xFAmero no v\xE1lido";
const std::string kBadValue = "valor no permitido";
const std::string kBadMacroStep = "comando no v\xE1lido";
const std::string kBadHexCode = "codigo no v\xE1lido";
const std::string kSpaceFound = "no se permiten espacios";
const std::string kBadIp = "ip no v\xE1lida";

bool OnlyFrom(const std::string& text, const std::string& allowed)
{
    return text.find_first_not_of(allowed) == std::string::npos;
}

// The bytes that Windows-1252 leaves undefined: they read as C1 controls.
bool IsUndefinedByte(unsigned char byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

bool IsControl(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

// NUL ends the text the controller reads; CR and LF end the line.
const std::string kLineBreakers("\0\r\n", 3);

std::size_t FirstControl(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsControl(static_cast<unsigned char>(text[i])))
            return i;
    return std::string::npos;
}

// A character for a message: quoted as the user sees it ("\x80" is the euro
// sign), or as its code point when it would not show (control characters).
std::string DescribeChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (!IsControl(byte) && !IsUndefinedByte(byte))
        return std::string("\"") + c + "\"";
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(byte));
    return code;
}

} // namespace

std::optional<std::string> BrokenRule(CellRule rule, const std::string& text, const std::vector<std::string>& choices)
{
    switch (rule) {
    case CellRule::None:
        if (const std::size_t bad = text.find_first_of(kLineBreakers); bad != std::string::npos)
            return kBadNameChar + ": " + DescribeChar(text[bad]);
        return std::nullopt;
    case CellRule::Printable:
        if (const std::size_t bad = FirstControl(text); bad != std::string::npos)
            return kBadNameChar + ": " + DescribeChar(text[bad]);
        return std::nullopt;
    case CellRule::Name:
        if (const std::size_t bad = text.find_first_not_of(kNameChars); bad != std::string::npos)
            return kBadNameChar + ": " + DescribeChar(text[bad]);
        return std::nullopt;
    case CellRule::Number:
        if (!OnlyFrom(text, kDigits))
            return kBadNumber;
        return std::nullopt;
    case CellRule::RowNumber:
        // An empty number would come back from the file as another row.
        if (text.empty() || !OnlyFrom(text, kDigits))
            return kBadNumber;
        return std::nullopt;
    case CellRule::Choice:
        if (std::find(choices.begin(), choices.end(), text) == choices.end())
            return kBadValue;
        return std::nullopt;
    case CellRule::NumberList:
        if (!OnlyFrom(text, kDigitsAndSpace))
            return kBadValue;
        return std::nullopt;
    case CellRule::MacroSteps:
        if (!OnlyFrom(text, kMacroStepChars))
            return kBadMacroStep;
        return std::nullopt;
    case CellRule::HexCode:
        if (text.size() != 8 || !OnlyFrom(text, kHexDigits))
            return kBadHexCode;
        return std::nullopt;
    case CellRule::IpChars:
        if (!OnlyFrom(text, kIpChars))
            return kBadIp;
        return std::nullopt;
    case CellRule::NoSpaces:
        if (text.find(' ') != std::string::npos)
            return kSpaceFound;
        if (const std::size_t bad = FirstControl(text); bad != std::string::npos)
            return kBadNameChar + ": " + DescribeChar(text[bad]);
        return std::nullopt;
    }
    return std::nullopt;
}

std::string SintaxErrorMessage(const std::string& reason)
{
    return kSintaxErrorPrefix + reason;
}

std::string CellPlace(const std::string& caption, int row, const std::string& header)
{
    return caption + ", fila " + std::to_string(row) + ", columna " + header;
}

bool RejectsUnencodableWithOwnMessage(CellRule rule)
{
    return rule == CellRule::None || rule == CellRule::NoSpaces || rule == CellRule::Printable;
}

std::string UnencodableCharReason(char32_t codePoint)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    return std::string("caracter no representable: ") + code;
}

bool IsLabelCharacter(char c)
{
    return c != '\0' && kNameChars.find(c) != std::string::npos;
}
