#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "program/CellRules.h"

namespace {

const std::string kNameFault = "caracter no permitido";
const std::string kNumberFault = "n\xFAmero no v\xE1lido";
const std::string kValueFault = "valor no permitido";
const std::string kStepFault = "comando no v\xE1lido";
const std::string kHexFault = "codigo no v\xE1lido";
const std::string kSpaceFault = "no se permiten espacios";
const std::string kIpFault = "ip no v\xE1lida";

struct RuleCase {
    CellRule rule;
    std::string text;
    std::vector<std::string> choices;
    std::string reason; // empty: the text passes
};

// A case reads as its rule, its text and whether it passes, such as
// "Number_x2D12_Fails" for "-12": letters and digits stay, a space becomes
// "_", any other byte "x" and its hexadecimal value.
std::string CaseName(const RuleCase& c)
{
    static const char* const kRuleNames[] = {"None",    "Name",    "Number",   "Choice",    "NumberList", "MacroSteps",
                                             "HexCode", "IpChars", "NoSpaces", "RowNumber", "Printable"};
    std::string name = std::string(kRuleNames[static_cast<int>(c.rule)]) + "_";
    if (c.text.empty())
        name += "Empty";
    for (unsigned char byte : c.text) {
        if (std::isalnum(byte) && byte < 0x80) {
            name += static_cast<char>(byte);
        } else if (byte == ' ') {
            name += '_';
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            name += 'x';
            name += kHex[byte >> 4];
            name += kHex[byte & 15];
        }
    }
    if (!c.choices.empty())
        name += "_Of" + std::to_string(c.choices.size());
    return name + (c.reason.empty() ? "_Passes" : "_Fails");
}

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << CaseName(c);
}

class CellRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CellRuleTest, GivesTheReasonOrPasses)
{
    const RuleCase& c = GetParam();
    const auto reason = BrokenRule(c.rule, c.text, c.choices);
    if (c.reason.empty())
        EXPECT_FALSE(reason.has_value()) << "text: " << c.text;
    else
        EXPECT_EQ(reason.value_or("(passes)"), c.reason) << "text: " << c.text;
}

const std::vector<std::string> kYesNo = {"Y", "N", "y", "n"};

INSTANTIATE_TEST_SUITE_P(
    EveryRule, CellRuleTest,
    ::testing::Values(
        // Empty cells pass every character-set rule and fail the hex code.
        RuleCase{CellRule::Name, "", {}, ""}, RuleCase{CellRule::Number, "", {}, ""},
        RuleCase{CellRule::NumberList, "", {}, ""}, RuleCase{CellRule::MacroSteps, "", {}, ""},
        RuleCase{CellRule::IpChars, "", {}, ""}, RuleCase{CellRule::NoSpaces, "", {}, ""},
        RuleCase{CellRule::HexCode, "", {}, kHexFault}, RuleCase{CellRule::Choice, "", kYesNo, kValueFault},
        RuleCase{CellRule::Choice, "", {"", "x"}, ""},
        // Names: letters, digits, space, _ + -, and the single bytes Ñ ñ.
        RuleCase{CellRule::Name, "Sala 1", {}, ""}, RuleCase{CellRule::Name, "TV_LG+", {}, ""},
        RuleCase{CellRule::Name, "a-b", {}, ""}, RuleCase{CellRule::Name, "Ba\xF1o", {}, ""},
        RuleCase{CellRule::Name, "\xD1U", {}, ""},
        // The accented letters of Spanish, small and capital.
        RuleCase{CellRule::Name, "Sal\xF3n", {}, ""},
        RuleCase{CellRule::Name, "\xE1\xE9\xED\xF3\xFA\xFC\xC1\xC9\xCD\xD3\xDA\xDC", {}, ""},
        // Anything else names the first character not allowed.
        RuleCase{CellRule::Name, "Sal\xF2n", {}, kNameFault + ": \"\xF2\""},
        RuleCase{CellRule::Name, "\xC7", {}, kNameFault + ": \"\xC7\""},
        RuleCase{CellRule::Name, "a.b/", {}, kNameFault + ": \".\""},
        RuleCase{CellRule::Name, "a/b", {}, kNameFault + ": \"/\""},
        RuleCase{CellRule::Name, "a|b", {}, kNameFault + ": \"|\""},
        RuleCase{CellRule::Name, "a\tb", {}, kNameFault + ": U+0009"},
        RuleCase{CellRule::Name, std::string("a\0b", 3), {}, kNameFault + ": U+0000"},
        // Characters are named as the user sees them: 0x80 is the euro sign;
        // the bytes the code page leaves undefined have no face.
        RuleCase{CellRule::Name, "5\x80", {}, kNameFault + ": \"\x80\""},
        RuleCase{CellRule::Name, "\x9F", {}, kNameFault + ": \"\x9F\""},
        RuleCase{CellRule::Name, "\x81", {}, kNameFault + ": U+0081"},
        // Numbers: digits only.
        RuleCase{CellRule::Number, "0123", {}, ""}, RuleCase{CellRule::Number, " 12", {}, kNumberFault},
        RuleCase{CellRule::Number, "1 2", {}, kNumberFault}, RuleCase{CellRule::Number, "1a", {}, kNumberFault},
        RuleCase{CellRule::Number, "-1", {}, kNumberFault},
        // A row's number: digits, never none (an empty one reloads as another row).
        RuleCase{CellRule::RowNumber, "07", {}, ""}, RuleCase{CellRule::RowNumber, "", {}, kNumberFault},
        RuleCase{CellRule::RowNumber, " 7", {}, kNumberFault},
        // Choices: exact and case-sensitive.
        RuleCase{CellRule::Choice, "y", kYesNo, ""}, RuleCase{CellRule::Choice, "Yes", kYesNo, kValueFault},
        RuleCase{CellRule::Choice, "S", kYesNo, kValueFault}, RuleCase{CellRule::Choice, "R ", {"R", "N"}, kValueFault},
        // Digit lists: digits and spaces, repeated spaces allowed.
        RuleCase{CellRule::NumberList, "1 2  30 ", {}, ""}, RuleCase{CellRule::NumberList, "1,2", {}, kValueFault},
        // Macro steps.
        RuleCase{CellRule::MacroSteps, "N5 D10 c3", {}, ""}, RuleCase{CellRule::MacroSteps, "i1 p2 S3 s4", {}, ""},
        RuleCase{CellRule::MacroSteps, "N5,D10,c3", {}, kStepFault},
        RuleCase{CellRule::MacroSteps, "X1", {}, kStepFault},
        // Hex codes: exactly eight hexadecimal digits.
        RuleCase{CellRule::HexCode, "00ff00FF", {}, ""}, RuleCase{CellRule::HexCode, "FF00FF", {}, kHexFault},
        RuleCase{CellRule::HexCode, "00FF00G1", {}, kHexFault}, RuleCase{CellRule::HexCode, "00FF00FF0", {}, kHexFault},
        RuleCase{CellRule::HexCode, "00FF 0FF", {}, kHexFault},
        // IP characters only.
        RuleCase{CellRule::IpChars, "1.2", {}, ""}, RuleCase{CellRule::IpChars, "999.999.999.999", {}, ""},
        RuleCase{CellRule::IpChars, "....", {}, ""}, RuleCase{CellRule::IpChars, "10.0.0.1 ", {}, kIpFault},
        // No spaces anywhere; other characters are fine.
        RuleCase{CellRule::NoSpaces, "Sal\xF3n-1.", {}, ""}, RuleCase{CellRule::NoSpaces, "a b", {}, kSpaceFault},
        RuleCase{CellRule::NoSpaces, " ", {}, kSpaceFault},
        RuleCase{CellRule::NoSpaces, "Sala\x1B[2J", {}, kNameFault + ": U+001B"},
        RuleCase{CellRule::NoSpaces, "a\x7F", {}, kNameFault + ": U+007F"},
        // Printable text: spaces and every character but the controls.
        RuleCase{CellRule::Printable, "Mi red 5\x80 \xF1|", {}, ""},
        RuleCase{CellRule::Printable, std::string("Red\0de casa", 11), {}, kNameFault + ": U+0000"},
        RuleCase{CellRule::Printable, "\x1B[2J", {}, kNameFault + ": U+001B"},
        RuleCase{CellRule::Printable, "clave\x01", {}, kNameFault + ": U+0001"},
        RuleCase{CellRule::Printable, "clave\x7F", {}, kNameFault + ": U+007F"},
        RuleCase{CellRule::Printable, "a\tb", {}, kNameFault + ": U+0009"},
        // No rule: control bytes a device may need pass; what ends a line does not.
        RuleCase{CellRule::None, "\x80\xFF |\x1B\x01\x7F\t", {}, ""},
        RuleCase{CellRule::None, std::string("AT\0", 3), {}, kNameFault + ": U+0000"},
        RuleCase{CellRule::None, "AT\rZ", {}, kNameFault + ": U+000D"},
        RuleCase{CellRule::None, "AT\nZ", {}, kNameFault + ": U+000A"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return CaseName(info.param); });

TEST(SintaxErrorMessage, IsThePrefixAndTheReason)
{
    EXPECT_EQ(kSintaxErrorPrefix, "Error de sintaxis:\n");
    EXPECT_EQ(SintaxErrorMessage("valor no permitido"), "Error de sintaxis:\nvalor no permitido");
}

TEST(CellMessages, NameThePlaceAndTheCharacter)
{
    EXPECT_EQ(CellPlace("LISTA DE PAR\xC1METROS REMOTOS", 8, "Valor"),
              "LISTA DE PAR\xC1METROS REMOTOS, fila 8, columna Valor");
    EXPECT_EQ(UnencodableCharReason(U'\u03A9'), "caracter no representable: U+03A9");
}

} // namespace
