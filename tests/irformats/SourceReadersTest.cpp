#include <gtest/gtest.h>

#include "irformats/NecFrame.h"
#include "irformats/SourceFormat.h"
#include "tests/irformats/TimingText.h"

namespace {

struct Code {
    std::string name;
    std::string hex;
    char repeat; // 'R' short repeat frame, 'N' whole frame
    bool doubted;
};

struct Refused {
    std::string place;  // a piece of the place
    std::string reason; // a piece of the reason
};

struct SourceCase {
    const char* name;
    const char* format; // what the content is recognised as
    std::string text;
    std::vector<Code> codes;
    std::vector<Refused> refusals;
    const char* fileName = "origen.txt";
};

class SourceReaderTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceReaderTest, ReadsCodesAndRefusesTheRest)
{
    const SourceCase& c = GetParam();
    EXPECT_EQ(RecogniseSourceFormat(c.text), c.format);
    const SourceReading reading = ReadSourceBytes(c.fileName, c.text, "");
    ASSERT_EQ(reading.codes.size(), c.codes.size());
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
        EXPECT_EQ(reading.codes[i].name, c.codes[i].name) << i;
        EXPECT_EQ(NecHexText(reading.codes[i].code), c.codes[i].hex) << i;
        EXPECT_EQ(reading.codes[i].repeat == RepeatStyle::ShortFrame ? 'R' : 'N', c.codes[i].repeat) << i;
        EXPECT_EQ(!reading.codes[i].doubts.empty(), c.codes[i].doubted) << i;
    }
    ASSERT_EQ(reading.refusals.size(), c.refusals.size())
        << (reading.refusals.empty() ? "" : reading.refusals[0].reason);
    for (std::size_t i = 0; i < c.refusals.size(); ++i) {
        EXPECT_NE(reading.refusals[i].place.find(c.refusals[i].place), std::string::npos) << reading.refusals[i].place;
        EXPECT_NE(reading.refusals[i].reason.find(c.refusals[i].reason), std::string::npos)
            << reading.refusals[i].reason;
    }
}

const std::vector<double> kTvPower = NecFrameTimings(0x20DF10EF);

std::string FlipperFile(const std::string& signals)
{
    return "\xEF\xBB\xBF"
           "Filetype: IR signals file\r\nVersion: 1\r\n" +
           signals;
}

INSTANTIATE_TEST_SUITE_P(
    Flipper, SourceReaderTest,
    ::testing::Values(
        SourceCase{"ParsedNecAndNecext",
                   "flipper",
                   FlipperFile("#\r\nname: Power\r\ntype: parsed\r\nprotocol: NEC\r\naddress: 04 00 00 00\r\n"
                               "command: 08 00 00 00\r\n#\r\nname: Vol+\r\ntype: parsed\r\nprotocol: NECext\r\n"
                               "address: 59 01 00 00\r\ncommand: 16 E9 00 00\r\n"),
                   {{"Power", "20DF10EF", 'R', false}, {"Vol+", "9A806897", 'R', false}},
                   {}},
        SourceCase{"RawDecodesAsNec",
                   "flipper",
                   FlipperFile("name: Power\ntype: raw\nfrequency: 38000\nduty_cycle: 0.33\ndata: " +
                               Micros(Joined(WithGap(kTvPower), ShortRepeat())) + "\n"),
                   {{"Power", "20DF10EF", 'R', false}},
                   {}},
        SourceCase{"FortyKilohertzAndSpreadBitsImportWithWarnings",
                   "flipper",
                   FlipperFile("name: Pioneer\ntype: raw\nfrequency: 40000\nduty_cycle: 0.33\ndata: " +
                               Micros(kTvPower) + "\n#\nname: Phone\ntype: raw\nfrequency: 38000\ndata: " +
                               Micros(SpreadBits(kTvPower, 740, 400, 1690)) + "\n"),
                   {{"Pioneer", "20DF10EF", 'R', true}, {"Phone", "20DF10EF", 'R', true}},
                   {}},
        SourceCase{"CommentsBeforeTheHeader",
                   "flipper",
                   "#\n# Daikin AC Remote\n#\n" + FlipperFile("#\nname: Power\ntype: parsed\nprotocol: NEC\n"
                                                              "address: 04 00 00 00\ncommand: 08 00 00 00\n")
                                                      .substr(3),
                   {{"Power", "20DF10EF", 'R', false}},
                   {}},
        SourceCase{"MachineConvertedFileIsDoubted",
                   "flipper",
                   FlipperFile("name: Power\ntype: parsed\nprotocol: NECext\naddress: 04 00 00 00\n"
                               "command: 08 00 00 00\n"),
                   {{"Power", "20001000", 'R', true}},
                   {},
                   "_Converted_/TV/Marca.ir"},
        SourceCase{"OtherProtocolsAndBadSignalsRefused",
                   "flipper",
                   FlipperFile("name: Power\ntype: parsed\nprotocol: Samsung32\naddress: 07 00 00 00\n"
                               "command: 02 00 00 00\n#\nname: Long\ntype: parsed\nprotocol: NEC\n"
                               "address: 04 01 00 00\ncommand: 08 00 00 00\n#\nname: Short\ntype: parsed\n"
                               "protocol: NEC\naddress: 04 00\ncommand: 08 00 00 00\n#\nname: Far\ntype: raw\n"
                               "frequency: 45000\nduty_cycle: 0.33\ndata: " +
                               Micros(kTvPower) +
                               "\n#\n"
                               "name: Sam\ntype: raw\nfrequency: 38000\nduty_cycle: 0.33\n"
                               "data: 4500 4500 560 1690 560 560\n#\nname: Odd\ntype: other\n"),
                   {},
                   {{"l\xEDnea 3 (Power)", "protocolo Samsung32"},
                    {"(Long)", "bytes de m\xE1s"},
                    {"(Short)", "cuatro bytes"},
                    {"(Far)", "portadora de 45,0 kHz"},
                    {"(Sam)", "4,5 ms de marca"},
                    {"(Odd)",
                     "tipo de se\xF1"
                     "al desconocido"}}},
        SourceCase{"EmptyFileSaysSo", "flipper", FlipperFile(""), {}, {{"origen.txt", "no contiene"}}}),
    [](const auto& info) { return std::string(info.param.name); });

std::string LircRemote(const std::string& name, const std::string& settings, const std::string& codes)
{
    return "# comentario\nbegin remote\n  name  " + name + "\n" + settings + "\n  begin codes\n" + codes +
           "  end codes\nend remote\n";
}

const std::string kNecSettings =
    "  bits 16\n  flags SPACE_ENC|CONST_LENGTH\n  header 9000 4500\n  one 563 1687\n  zero 563 562\n"
    "  ptrail 563\n  repeat 9000 2250\n  pre_data_bits 16\n  pre_data 0xC03F\n  gap 108000\n  frequency 38000";

INSTANTIATE_TEST_SUITE_P(
    Lirc, SourceReaderTest,
    ::testing::Values(SourceCase{"PreDataAndPaddedCodes",
                                 "lirc",
                                 LircRemote("RM", kNecSettings, "    KEY_POWER 0x00000000000000FF\n    TV/FM 0x40BF\n"),
                                 {{"KEY_POWER", "C03F00FF", 'R', false}, {"TV/FM", "C03F40BF", 'R', false}},
                                 {}},
                      SourceCase{"WholeCodesReversedWithoutRepeatLine",
                                 "lirc",
                                 LircRemote("R2",
                                            "  bits 32\n  flags SPACE_ENC|REVERSE\n  header 9000 4500\n  one 560 1690\n"
                                            "  zero 560 560",
                                            "    power 0xF708FB04\n"),
                                 {{"power", "20DF10EF", 'N', false}},
                                 {}},
                      SourceCase{"InvertedBitSpaces",
                                 "lirc",
                                 LircRemote("R3",
                                            "  bits 32\n  flags SPACE_ENC\n  header 9000 4500\n  one 560 560\n"
                                            "  zero 560 1690\n  repeat 9000 2250",
                                            "    power 0xDF20EF10\n"),
                                 {{"power", "20DF10EF", 'R', false}},
                                 {}},
                      SourceCase{"NonNecRemotesAndBadCodesRefused",
                                 "lirc",
                                 LircRemote("Rc5", "  bits 13\n  flags RC5|CONST_LENGTH\n  one 889 889\n  zero 889 889",
                                            "    a 0x1\n    b 0x2\n") +
                                     LircRemote("Sam",
                                                "  bits 32\n  flags SPACE_ENC\n  header 4500 4500\n  one 560 1690\n"
                                                "  zero 560 560",
                                                "    a 0x1\n") +
                                     LircRemote("Short",
                                                "  bits 24\n  flags SPACE_ENC\n  header 9000 4500\n  one 560 1690\n"
                                                "  zero 560 560",
                                                "    a 0x1\n") +
                                     LircRemote("RM", kNecSettings, "    big 0x10000\n    two 0x1 0x2\n"),
                                 {},
                                 {{"l\xEDnea 2 (remoto Rc5)",
                                   "codificaci\xF3n rc5, no es NEC; 2 c\xF3"
                                   "digos sin importar"},
                                  {"(remoto Sam)", "4,5 ms + 4,5 ms"},
                                  {"(remoto Short)", "24 bits en total"},
                                  {"(big)", "no cabe en 16 bits"},
                                  {"(two)",
                                   "varios c\xF3"
                                   "digos"}}},
                      SourceCase{"FortyKilohertzAndSpreadBitsImportWithWarnings",
                                 "lirc",
                                 LircRemote("P",
                                            "  bits 32\n  flags SPACE_ENC\n  header 9000 4500\n  one 740 1690\n"
                                            "  zero 740 400\n  frequency 40000",
                                            "    power 0x20DF10EF\n") +
                                     LircRemote("Far",
                                                "  bits 32\n  flags SPACE_ENC\n  header 9000 4500\n  one 560 1690\n"
                                                "  zero 560 560\n  frequency 44000",
                                                "    power 0x20DF10EF\n"),
                                 {{"power", "20DF10EF", 'N', true}},
                                 {{"(remoto Far)", "portadora de 44,0 kHz"}}},
                      SourceCase{"RawCodesDecodeAsNec",
                                 "lirc",
                                 "begin remote\n name raw\n flags RAW_CODES\n frequency 38000\n begin raw_codes\n"
                                 "  name power\n" +
                                     Micros(kTvPower) + "\n end raw_codes\nend remote\n",
                                 {{"power", "20DF10EF", 'R', false}},
                                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Pronto, SourceReaderTest,
    ::testing::Values(
        SourceCase{"NecShorthandAndLearnedCodes",
                   "pronto",
                   "Power: 900A 006D 0000 0001 04FB 08F7\n" + ProntoLearned(WithGap(kTvPower), ShortRepeat()) +
                       "\nAgain: " + ProntoLearned(WithGap(kTvPower), WithGap(kTvPower)) +
                       "\nOnlyRepeat: " + ProntoLearned({}, WithGap(kTvPower)) + "\n",
                   {{"Power", "20DF10EF", 'R', false},
                    {"", "20DF10EF", 'R', false},
                    {"Again", "20DF10EF", 'N', false},
                    {"OnlyRepeat", "20DF10EF", 'N', false}},
                   {}},
        SourceCase{"OtherTypesAndBadWordsRefused",
                   "pronto",
                   "Rc5: 5000 0073 0000 0001 0001 0001\nBad: 0000 006D 0000 0001 XYZW 0010\n"
                   "Len: 0000 006D 0002 0000 0010 0010\n",
                   {},
                   {{"l\xEDnea 1 (Rc5)", "RC5"}, {"(Bad)", "\xABXYZW\xBB"}, {"(Len)", "largo incorrecto"}}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Irdb, SourceReaderTest,
    ::testing::Values(
        SourceCase{"NecProtocols",
                   "irdb",
                   "functionname,protocol,device,subdevice,function\nPower,NEC1,4,-1,8\n\"Vol, up\",nec2,4,251,2\n",
                   {{"Power", "20DF10EF", 'R', false}, {"Vol, up", "20DF40BF", 'N', false}},
                   {}},
        SourceCase{"OtherProtocolsRefused",
                   "irdb",
                   "functionname,protocol,device,subdevice,function\nA,NECx1,7,7,2\nB,NEC1-f16,1,2,3\n"
                   "C,NEC1-y1,1,2,3\nD,RC5,0,-1,12\nE,NEC1,300,-1,1\nF,NEC1,1\n",
                   {},
                   {{"(A)", "4,5 ms"},
                    {"(B)", "cuarto byte"},
                    {"(C)", "modificado"},
                    {"(D)", "protocolo RC5"},
                    {"(E)", "fuera de 0 a 255"},
                    {"(F)", "5 campos"}}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Keymap, SourceReaderTest,
    ::testing::Values(
        SourceCase{
            "Variants",
            "keymap",
            "[[protocols]]\nname = \"tv\"\nprotocol = \"nec\"\nvariant = \"nec\"\n[protocols.scancodes]\n"
            "0x0408 = \"KEY_POWER\"\n[[protocols]]\nname = \"x\"\nprotocol = \"nec\"\nvariant = \"necx\"\n"
            "[protocols.scancodes]\n0x04fe08 = \"KEY_MUTE\"\n[[protocols]]\nname = \"y\"\n"
            "protocol = \"nec\"\nvariant = \"nec32\"\n[protocols.scancodes]\n0xFB04F708 = \"KEY_POWER2\"\n",
            {{"POWER", "20DF10EF", 'R', false}, {"MUTE", "207F10EF", 'R', false}, {"POWER2", "20DF10EF", 'R', false}},
            {}},
        SourceCase{"OtherProtocolsAndWideCodesRefused",
                   "keymap",
                   "[[protocols]]\nname = \"rc\"\nprotocol = \"rc5\"\n[protocols.scancodes]\n0x1e3d = \"KEY_POWER\"\n"
                   "0x1e3e = \"KEY_1\"\n[[protocols]]\nname = \"n\"\nprotocol = \"nec\"\nvariant = \"nec\"\n"
                   "[protocols.scancodes]\n0x123456789 = \"KEY_UP\"\n0x04fe08 = \"KEY_MUTE\"\n",
                   {{"MUTE", "207F10EF", 'R', false}},
                   {{"l\xEDnea 1 (rc)", "protocolo rc5: no es NEC; 2 teclas"}, {"(UP)", "variante nec"}}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Sendir, SourceReaderTest,
    ::testing::Values(SourceCase{"WholeFrameAndRepeatOffset",
                                 "sendir",
                                 "sendir,1:1,1,38000,1,1," + Periods(WithGap(kTvPower), 38000, ",") +
                                     "\nPower,sendir,1:1,1,38000,1,69," +
                                     Periods(Joined(WithGap(kTvPower), ShortRepeat()), 38000, ",") + "\n",
                                 {{"", "20DF10EF", 'N', false}, {"Power", "20DF10EF", 'R', false}},
                                 {}},
                      SourceCase{"BadLinesRefused",
                                 "sendir",
                                 "sendir,1:1,1,38000,1,1,171,171,21,21,21,64\nsendir,1:1,1,x\nhola\n",
                                 {},
                                 {{"l\xEDnea 1", "4,5 ms de marca"},
                                  {"l\xEDnea 2", "incompletos"},
                                  {"l\xEDnea 3", "no es una l\xEDnea sendir"}}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Broadlink, SourceReaderTest,
                         ::testing::Values(SourceCase{"PacketsWithAndWithoutNames",
                                                      "broadlink",
                                                      BroadlinkPacket(WithGap(kTvPower)) + "\n  \"power\": \"" +
                                                          BroadlinkPacket(WithGap(kTvPower)) + "\",\n",
                                                      {{"", "20DF10EF", 'R', false}, {"power", "20DF10EF", 'R', false}},
                                                      {}},
                                           SourceCase{"RadioAndOtherPacketsRefused",
                                                      "broadlink",
                                                      "rf: " + BroadlinkPacket(WithGap(kTvPower), 0xB2) + "\nx: " +
                                                          BroadlinkPacket(WithGap(kTvPower), 0x11) + "\nsam: " +
                                                          BroadlinkPacket({4500, 4500, 560, 1690, 560, 40000}) +
                                                          "\nmal: no es base64!\n",
                                                      {},
                                                      {{"(rf)", "radio (433 MHz)"},
                                                       {"(x)", "tipo desconocido"},
                                                       {"(sam)", "4,5 ms de marca"},
                                                       {"(mal)", "no es un paquete"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Tasmota, SourceReaderTest,
    ::testing::Values(
        SourceCase{"NecData",
                   "tasmota",
                   "{\"Protocol\":\"NEC\",\"Bits\":32,\"Data\":\"0x20DF10EF\"}\n"
                   "\"Power\": {\"Protocol\": \"NEC\", \"Bits\": 32, \"Data\": \"0x20DF10EF\"},\n"
                   "IRSend {\"Protocol\":\"NEC\",\"Bits\":32,\"Data\":551489775}\n",
                   {{"", "20DF10EF", 'R', false}, {"Power", "20DF10EF", 'R', false}, {"", "20DF10EF", 'R', false}},
                   {}},
        SourceCase{"OtherProtocolsAndSizesRefused",
                   "tasmota",
                   "{\"Protocol\":\"SAMSUNG\",\"Bits\":32,\"Data\":\"0xE0E040BF\"}\n"
                   "{\"Protocol\":\"NEC\",\"Bits\":16,\"Data\":\"0x10EF\"}\n"
                   "{\"Protocol\":\"NEC\",\"Bits\":32,\"Data\":\"0x1FFFFFFFF\"}\n",
                   {},
                   {{"l\xEDnea 1", "protocolo SAMSUNG"}, {"l\xEDnea 2", "16 bits"}, {"l\xEDnea 3", "32 bits"}}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Unknown, SourceReaderTest,
                         ::testing::Values(SourceCase{
                             "NothingRecognised", "", "hola\nmundo\n", {}, {{"origen.txt", "formato no reconocido"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SourceFormat, ChosenFormatOverridesRecognition)
{
    // A Pronto line read as Tasmota finds no code in it and says so.
    const SourceReading reading = ReadSourceBytes("a.txt", "900A 006D 0000 0001 04FB 08F7\n", "tasmota");
    EXPECT_TRUE(reading.codes.empty());
    ASSERT_EQ(reading.refusals.size(), 1u);
    EXPECT_NE(reading.refusals[0].reason.find("no contiene"), std::string::npos);
    EXPECT_TRUE(IsSourceFormatName("lirc"));
    EXPECT_FALSE(IsSourceFormatName("LIRC"));
}

TEST(SourceFormat, UnreadableFileIsRefused)
{
    const SourceReading reading = ReadSource("/nonexistent/folder/x.ir", "");
    ASSERT_EQ(reading.refusals.size(), 1u);
    EXPECT_EQ(reading.refusals[0].place, "x.ir");
    EXPECT_EQ(reading.refusals[0].reason, "no se puede leer el archivo");
}

} // namespace
