// write, read and test against the simulated controller, reached with --port.
#include "tests/cli/CliTestSupport.h"

#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>

#include "sim/SimController.h"

namespace clitest {
namespace {

std::vector<unsigned char> RawCodeBytes()
{
    std::vector<unsigned char> bytes(256, 0xAA);
    bytes.resize(512, 0x55);
    return bytes;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// What a write of these lines prints while it runs.
std::string WriteNotices(const ProgramLines& program)
{
    const ProgramLines lines = WithoutLabels(program);
    std::string text = "Borrando (puede tardar hasta 20 seg)\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += "[" + std::to_string(i + 1) + "/" + std::to_string(lines.size()) + "] " + lines[i].substr(0, 32) + "\n";
    }
    if (std::find(lines.begin(), lines.end(), "R HABILITADO Y") != lines.end())
        text += "Habilitando WIFI\n";
    return text;
}

// What write prints first about EveryKindProgram(): the review finds that
// button 4 names a macro 7 that the program lacks.
const std::string kEveryKindReview =
    "Revisar programa encuentra 1 error:\nERROR LISTA DE BOTONES, fila 1, columna Macros: La macro 7 no existe en "
    "LISTA DE MACROS. Agregue esa macro o qu\u00edtela de la lista del bot\u00f3n.\n";

class ControllerCommandTest : public ::testing::Test {
protected:
    ControllerCommandTest() : sim(Quiet()) {}

    static SimController::Options Quiet()
    {
        SimController::Options options;
        options.announce = false;
        return options;
    }

    std::vector<std::string> WithPort(std::vector<std::string> arguments) const
    {
        arguments.push_back("--port");
        arguments.push_back(sim.DevicePath());
        return arguments;
    }

    std::string File(const std::string& name, const ProgramLines& program)
    {
        const std::string path = folder.Path(name);
        WriteBytes(path, SavedText(program));
        return path;
    }

    TempFolder folder;
    SimController sim;
};

TEST_F(ControllerCommandTest, WriteSendsTheProgramAndAnnouncesEveryLine)
{
    const CliResult result = RunCli(WithPort({"write", File("in.zolp", EveryKindProgram())}));
    EXPECT_EQ(result.err, kEveryKindReview + WriteNotices(EveryKindProgram()));
    EXPECT_EQ(result.status, 1) << "the review found an error";

    EXPECT_EQ(sim.Stored('B'), (std::vector<std::string>{"B4 1 2 7", "B5 0 3"}));
    EXPECT_EQ(sim.Stored('S'), (std::vector<std::string>{"S3 PWR  ON"}));
    EXPECT_EQ(sim.RawCodes()["3"], RawCodeBytes());
    const std::vector<std::string> commands = sim.CommandsReceived();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), "R HABILITADO Y");
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "X"), 0) << "no label line reaches the controller";
}

// A raw IR row without a code (all FF) reads back as no row at all; that
// is no difference.
TEST_F(ControllerCommandTest, VerifiedWriteReadsTheProgramBackUnchanged)
{
    ProgramLines program = EveryKindProgram();
    const auto rawLabel = std::find(program.begin(), program.end(), "XCL3|Radio") + 1;
    program.insert(rawLabel, {"C4 " + std::string(1024, 'F'), "XCL4|Vacio"});
    const CliResult result = RunCli(WithPort({"write", File("in.zolp", program), "--verify"}));
    EXPECT_EQ(result.err.rfind("Revisar programa encuentra 1 error, 1 aviso:\n", 0), 0u) << result.err;
    EXPECT_TRUE(EndsWith(result.err, "\n" + WriteNotices(program) + "Leyendo QMT. . .\n")) << result.err;
    EXPECT_EQ(result.status, 1) << "the review found an error";
}

TEST_F(ControllerCommandTest, VerifiedWriteReportsEachLineTheControllerHoldsOtherwise)
{
    sim.ScriptReply("B", "B4  1 2 7\r\nB5 0 9\r\nok\r\n");
    const CliResult result = RunCli(WithPort({"write", File("in.zolp", EveryKindProgram()), "--verify"}));
    EXPECT_TRUE(EndsWith(result.err,
                         "Leyendo QMT. . .\n"
                         "El controlador no guarda lo grabado (- grabado, + le\u00eddo):\n"
                         "- B5 0 3\n+ B5 0 9\n"))
        << result.err;
    EXPECT_EQ(result.status, 1);
}

TEST_F(ControllerCommandTest, SyntaxErrorStopsTheWriteBeforeThePortIsOpened)
{
    const CliResult result = RunCli(WithPort({"write", File("in.zolp", {"M3 C3,X1"})}));
    EXPECT_EQ(result.err,
              "Error de sintaxis:\ncomando no v\u00e1lido\nLISTA DE MACROS, fila 1, columna Comandos\n"
              "No se envi\u00f3 nada al controlador: conserva el programa que ten\u00eda.\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(sim.CommandsReceived().empty());
}

struct FailureCase {
    const char* name;
    std::function<void(SimController&)> prepare;
    std::vector<std::string> arguments; // before the file names, which the test adds
    std::string errTail;
};

// Shown as the case's name in test names and failures.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

// The editor's message for a device that is not the controller: the cause in
// Spanish (the port's path before it), then the original text.
const std::string kNotTheController =
    "respondi\u00f3 \u00abQMT471 1999.01.01\u00bb en lugar de "
    "\u00abQMT471 2012.02.07\u00bb.\nhardware not found\n";

class ControllerFailureTest : public ControllerCommandTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ControllerFailureTest, ReportsTheOperationsMessageThenTheCommands)
{
    GetParam().prepare(sim);
    std::vector<std::string> arguments = GetParam().arguments;
    const std::string out = folder.Path("out.zolp");
    if (arguments[0] == "read")
        arguments.push_back(out);
    else
        arguments.insert(arguments.begin() + 1, File("in.zolp", EveryKindProgram()));

    const CliResult result = RunCli(WithPort(arguments));
    EXPECT_TRUE(EndsWith(result.err, GetParam().errTail)) << result.err;
    // The cause follows the heading of a write or a read (a test reads
    // first), as in the editor.
    const char* heading =
        arguments[0] == "write" ? "Error escribiendo el dispositivo: " : "Error leyendo el dispositivo: ";
    if (GetParam().errTail == kNotTheController) {
        EXPECT_NE(result.err.find(std::string(heading) + "el dispositivo del puerto " + sim.DevicePath()),
                  std::string::npos)
            << result.err;
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(ReadBytes(out), "<missing>");
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ControllerFailureTest,
    ::testing::Values(FailureCase{"WriteToOtherFirmware",
                                  [](SimController& s) { s.InjectFault(SimController::Fault::WrongIdentification); },
                                  {"write"},
                                  kNotTheController},
                      FailureCase{"WriteWithARefusedLine",
                                  [](SimController& s) { s.InjectFault(SimController::Fault::RefuseAll, "N12"); },
                                  {"write"},
                                  "[5/22] N12 20DF10EF R 1\nError escribiendo el dispositivo: el controlador "
                                  "rechaz\u00f3 la orden \u00abN12 20DF10EF R 1\u00bb.\nerror: N12 20DF10EF R 1\n"
                                  "El controlador qued\u00f3 con un programa incompleto (4 de 22 l\u00edneas): "
                                  "vuelva a grabar.\n"},
                      FailureCase{"ReadFromOtherFirmware",
                                  [](SimController& s) { s.InjectFault(SimController::Fault::WrongIdentification); },
                                  {"read"},
                                  kNotTheController},
                      FailureCase{"TestOnOtherFirmware",
                                  [](SimController& s) { s.InjectFault(SimController::Fault::WrongIdentification); },
                                  {"test", "N12"},
                                  kNotTheController},
                      FailureCase{"TestOfAnItemTheControllerRefuses",
                                  [](SimController& s) { s.InjectFault(SimController::Fault::RefuseAll, "T "); },
                                  {"test", "N12"},
                                  "Probando . . .\nEl controlador tiene otro programa: no conoce lo que se quiso "
                                  "probar (\u00abN12\u00bb).\nerror: T N12\n"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A raw IR line that cannot be sent keeps the whole program from the
// controller: nothing is sent.
TEST_F(ControllerCommandTest, UnsendableRawLineSendsNothing)
{
    const CliResult result = RunCli(WithPort({"write", File("in.zolp", {"B4 1 2 7", "C3 ABC"})}));
    EXPECT_TRUE(EndsWith(result.err, "No se envi\u00f3 nada al controlador: conserva el programa que ten\u00eda.\n"))
        << result.err;
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(sim.CommandsReceived().empty());
}

TEST_F(ControllerCommandTest, WriteToAPathWithoutControllerFails)
{
    const CliResult result =
        RunCli({"write", File("in.zolp", EveryKindProgram()), "--port", folder.Path("no-such-device")});
    EXPECT_EQ(result.err, kEveryKindReview +
                              "Error escribiendo el dispositivo: no hay ning\u00fan controlador conectado. "
                              "Con\u00e9ctelo por USB y vuelva a intentarlo.\nhardware not found\n");
    EXPECT_EQ(result.status, 1);
}

TEST_F(ControllerCommandTest, ReadSavesTheControllersProgramWithDefaultLabels)
{
    sim.Store("B4  1 2  7");
    sim.Store("N12 20DF10EF R 1");
    sim.Store("S3 PWR  ON");
    sim.Store("V1 9600");
    sim.Store("A12 20DF10EF");
    sim.Store("R SSID Mi red");
    sim.SetRawCode("3", RawCodeBytes());
    const std::string out = folder.Path("out.zolp");

    const CliResult result = RunCli(WithPort({"read", out}));
    EXPECT_EQ(result.err, "Leyendo QMT. . .\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(ReadBytes(out), SavedText({"B4 1 2 7",
                                         "XBL4|BOTON4",
                                         "N12 20DF10EF R 1",
                                         "XNL12|IRNEC12",
                                         "C3 " + RawCodeHex(),
                                         "XCL3|IRCRUDO3",
                                         "S3 PWR  ON",
                                         "XSL3|CMDSERIE3",
                                         "V1 9600",
                                         "A12 20DF10EF",
                                         "XAL12|ALIASIR12",
                                         "R HABILITADO N",
                                         "R INSTALACION -",
                                         "R SECTOR -",
                                         "R SSID Mi red",
                                         "R WPA2 -",
                                         "R PORT 9835",
                                         "R DHCP N",
                                         "R IP 255.255.255.255",
                                         "R MASK 255.255.255.255",
                                         "R GATEWAY 255.255.255.255",
                                         "R DNS 255.255.255.255",
                                         "R PIN 0"}));
}

const std::string kSavedAsHeld =
    "Se guard\u00f3 el programa tal como lo tiene el controlador; corrija las l\u00edneas indicadas antes de "
    "grabarlo.\n";

// A backup is never refused: what the controller holds is saved as it
// came, every line to mend named.
TEST_F(ControllerCommandTest, ReadReportsLinesTheTablesCannotTakeAndStillSaves)
{
    sim.Store("A12");
    sim.Store("B4 1 2 7");
    const std::string out = folder.Path("out.zolp");

    const CliResult result = RunCli(WithPort({"read", out}));
    EXPECT_EQ(result.err, "Leyendo QMT. . .\nError de sintaxis: A12\n" + kSavedAsHeld);
    EXPECT_EQ(result.status, 1);
    const std::string saved = ReadBytes(out);
    EXPECT_EQ(saved.substr(0, 9), "B4 1 2 7\r");
    EXPECT_NE(saved.find("\rA12\r"), std::string::npos) << saved;
}

TEST_F(ControllerCommandTest, ReadSavesLinesThatFailTheChecksAndListsThem)
{
    sim.Store("B4 1 2 7");
    sim.Store("R SSID Red\x1B[2J");
    sim.Store("R WPA2 clave\x01");
    const std::string out = folder.Path("out.zolp");

    const CliResult result = RunCli(WithPort({"read", out}));
    const std::string remote = "LISTA DE PAR\u00c1METROS REMOTOS, fila ";
    EXPECT_EQ(result.err,
              "Leyendo QMT. . .\n"
              "Error de sintaxis:\ncaracter no permitido: U+001B\n" +
                  remote + "4, columna Valor\nR SSID Red\\x1B[2J\n" +
                  "Error de sintaxis:\ncaracter no permitido: U+0001\n" + remote +
                  "5, columna Valor\nR WPA2 clave\\x01\n" + kSavedAsHeld);
    EXPECT_EQ(result.status, 1);
    const std::string saved = ReadBytes(out);
    EXPECT_NE(saved.find("\rR SSID Red\x1B[2J\rR WPA2 clave\x01\r"), std::string::npos) << saved;
}

// The rows read keep the labels of the rows with their kind and number in
// SALIDA, or in --labels; the others get their table's default label.
TEST_F(ControllerCommandTest, ReadKeepsTheLabelsOfTheOutputOrOfTheLabelsFile)
{
    sim.Store("B4 1 2 7");
    sim.Store("N12 20DF10EF R 1");
    sim.Store("N13 20DF11EE R 1");
    const ProgramLines labelled{"B4 0 9",          "XBL4|Luz sala", "N12 00FF00FF R 1", "XNL12|TV encender",
                                "N7 00FF00FF R 1", "XNL7|Otro"};
    for (const bool fromOption : {false, true}) {
        SCOPED_TRACE(fromOption);
        const std::string out = fromOption ? folder.Path("nuevo.zolp") : File("out.zolp", labelled);
        std::vector<std::string> arguments{"read", out};
        if (fromOption)
            arguments.insert(arguments.end(), {"--labels", File("etiquetas.zolp", labelled)});
        const CliResult result = RunCli(WithPort(arguments));
        EXPECT_EQ(result.err, "Leyendo QMT. . .\n");
        EXPECT_EQ(result.status, 0);
        const std::string start =
            "B4 1 2 7\rXBL4|Luz sala\rN12 20DF10EF R 1\rXNL12|TV encender\r"
            "N13 20DF11EE R 1\rXNL13|IRNEC13\rR HABILITADO N\r";
        EXPECT_EQ(ReadBytes(out).substr(0, start.size()), start);
    }
}

TEST_F(ControllerCommandTest, ReadStopsBeforeTheControllerWhenTheLabelsCannotBeRead)
{
    const CliResult result = RunCli(WithPort({"read", folder.Path("out.zolp"), "--labels", folder.Path("falta.zolp")}));
    EXPECT_EQ(result.err, "Error leyendo el archivo\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(sim.CommandsReceived().empty());
    EXPECT_EQ(ReadBytes(folder.Path("out.zolp")), "<missing>");
}

struct TestCommandCase {
    const char* name;
    ProgramLines program;
    std::string target;
    std::string errTail; // empty: the test succeeds
    std::string lastCommand;
};

// Shown as the case's name in test names and failures.
void PrintTo(const TestCommandCase& c, std::ostream* out)
{
    *out << c.name;
}

ProgramLines EveryKindWith(const std::string& from, const std::string& to)
{
    ProgramLines program = EveryKindProgram();
    std::replace(program.begin(), program.end(), from, to);
    return program;
}

class TestCommandTest : public ControllerCommandTest, public ::testing::WithParamInterface<TestCommandCase> {};

// Like "Probar": the tested table is validated, then the whole program; the
// controller's program is read, and the file written first since the
// controller holds another; then the item is tried. Nothing the check
// refuses is sent.
TEST_P(TestCommandTest, WritesThenTestsTheItem)
{
    const CliResult result = RunCli(WithPort({"test", File("in.zolp", GetParam().program), GetParam().target}));
    const std::vector<std::string> commands = sim.CommandsReceived();
    if (GetParam().errTail.empty()) {
        EXPECT_EQ(result.err,
                  "Leyendo QMT. . .\nGrabando QMT . . .\n" + WriteNotices(GetParam().program) + "Probando . . .\n");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "@"), 1);
    } else {
        EXPECT_TRUE(EndsWith(result.err, GetParam().errTail)) << result.err;
        EXPECT_EQ(result.status, 1);
    }
    EXPECT_EQ(commands.empty() ? std::string() : commands.back(), GetParam().lastCommand);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TestCommandTest,
    ::testing::Values(
        TestCommandCase{"NecCommand", EveryKindProgram(), "N12", "", "T N12"},
        TestCommandCase{"RawCommand", EveryKindProgram(), "C3", "", "T C3"},
        TestCommandCase{"ButtonWithABadAlias", EveryKindWith("A12 20DF10EF", "A12 20DF10E"), "B4",
                        "LISTA DE ALIAS INFRARROJOS, fila 1, columna C\u00f3digo NEC\n"
                        "No se envi\u00f3 nada al controlador: conserva el programa que ten\u00eda.\n",
                        ""},
        TestCommandCase{"BadCellInTheTestedTable", EveryKindWith("M3 C3", "M3 C3,X1"), "M2",
                        "Error de sintaxis:\ncomando no v\u00e1lido\nLISTA DE MACROS, fila 2, columna Comandos\n", ""},
        TestCommandCase{"ItemNotInTheProgram", EveryKindProgram(), "N99",
                        "N99 no est\u00e1 en la LISTA DE COMANDOS INFRARROJOS NEC\n", ""}),
    [](const ::testing::TestParamInfo<TestCommandCase>& info) { return std::string(info.param.name); });

// A controller that already holds the program is not erased: the log of
// the simulated controller shows no erase ("@").
TEST_F(ControllerCommandTest, TestWritesNothingWhenTheControllerHoldsTheProgram)
{
    const std::string in = File("in.zolp", EveryKindProgram());
    ASSERT_EQ(RunCli(WithPort({"write", in})).err, kEveryKindReview + WriteNotices(EveryKindProgram()));
    sim.ClearRecording();

    const CliResult result = RunCli(WithPort({"test", in, "N12"}));
    EXPECT_EQ(result.err, "Leyendo QMT. . .\nProbando . . .\n");
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> commands = sim.CommandsReceived();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "@"), 0);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), "T N12");
}

// --no-write: neither a read nor a write, only the test.
TEST_F(ControllerCommandTest, TestWithoutWriteOnlySendsTheTest)
{
    sim.Store("N12 20DF10EF R 1");
    const CliResult result = RunCli(WithPort({"test", File("in.zolp", EveryKindProgram()), "N12", "--no-write"}));
    EXPECT_EQ(result.err, "Probando . . .\n");
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> commands = sim.CommandsReceived();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "@"), 0);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "B"), 0) << "nothing read";
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), "T N12");
}

// The review's errors and warnings come before the write, as in the
// editor's question; --strict lets an error stop it before the erase.
TEST_F(ControllerCommandTest, WriteShowsTheReviewAndStrictStopsOnErrors)
{
    const std::string in = File("in.zolp", {"M2 N99", "XML2|Cine"});
    const std::string review = "Revisar programa encuentra 1 error";
    const std::string finding = "\nERROR LISTA DE MACROS, fila 1, columna Comandos: ";
    {
        const CliResult result = RunCli(WithPort({"write", in, "--strict"}));
        EXPECT_EQ(result.err.rfind(review, 0), 0u) << result.err;
        EXPECT_NE(result.err.find(finding), std::string::npos) << result.err;
        EXPECT_TRUE(EndsWith(result.err, "\nNo se graba: el programa tiene errores (--strict).\n")) << result.err;
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(sim.CommandsReceived().empty());
    }
    const CliResult result = RunCli(WithPort({"write", in}));
    EXPECT_EQ(result.err.rfind(review, 0), 0u) << result.err;
    EXPECT_NE(result.err.find("Borrando"), std::string::npos) << result.err;
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(sim.Stored('M'), (std::vector<std::string>{"M2 N99"}));
}

// --trace: the exchange of a raw IR code, one line per command or reply
// line, the block as hex in groups of 32 and each group's acknowledgements.
TEST_F(ControllerCommandTest, TraceShowsLinesAndBlocks)
{
    const ProgramLines program{"C3 " + RawCodeHex(), "XCL3|Radio"};
    const CliResult result = RunCli(WithPort({"write", File("in.zolp", program), "--trace"}));
    ASSERT_EQ(result.status, 0) << result.err;

    const std::regex traced(R"(^ +(\d+) ms ([<>]) (.*)$)");
    const std::regex hexGroup(R"(^\[32\]( [0-9A-F]{2}){32}$)");
    const std::regex acks(R"(^"[./]{32}"$)");
    long long lastStamp = 0;
    std::string sentBlock;
    int ackLines = 0;
    bool sawIdentification = false;
    bool sawBlockCommand = false;
    for (const std::string& line : Lines(result.err)) {
        std::smatch parts;
        if (!std::regex_match(line, parts, traced))
            continue;
        const long long stamp = std::stoll(parts[1]);
        EXPECT_GE(stamp, lastStamp);
        lastStamp = stamp;
        const std::string direction = parts[2];
        const std::string content = parts[3];
        if (direction == "<" && content == "\"QMT471 2012.02.07\\r\\n\"")
            sawIdentification = true;
        if (direction == ">" && content == "\"D3\\r\"")
            sawBlockCommand = true;
        if (direction == ">" && std::regex_match(content, hexGroup))
            sentBlock += content.substr(4);
        if (direction == "<" && std::regex_match(content, acks))
            ++ackLines;
    }
    EXPECT_TRUE(sawIdentification);
    EXPECT_TRUE(sawBlockCommand);
    std::string expectedBlock;
    for (unsigned char byte : RawCodeBytes())
        expectedBlock += byte == 0xAA ? " AA" : " 55";
    EXPECT_EQ(sentBlock, expectedBlock);
    EXPECT_EQ(ackLines, 16);
    EXPECT_NE(result.err.find("[1/13] C3 AAAA"), std::string::npos);
}

} // namespace
} // namespace clitest

namespace clitest {
namespace {

struct EraseCase {
    const char* name;
    unsigned eraseMs;
    int status;
    std::vector<std::string> told; // in the output, in this order
};

void PrintTo(const EraseCase& c, std::ostream* out)
{
    *out << c.name;
}

class EraseTimeTest : public ::testing::TestWithParam<EraseCase> {};

// The erase notice announces up to 20 s; the write waits 30 s for it, with
// the shipped timeouts, and a longer erase says the program may be gone.
TEST_P(EraseTimeTest, WriteWaitsForTheEraseItAnnounces)
{
    SimController::Options options;
    options.announce = false;
    options.eraseDelayMs = GetParam().eraseMs;
    SimController sim(options);
    TempFolder folder;
    const std::string program = folder.Path("in.zolp");
    WriteBytes(program, SavedText({"B4 1 2", "XBL4|BOTON4", "M2 D10", "XML2|Pausa"}));

    const CliResult result = RunCli({"write", program, "--port", sim.DevicePath()});
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    std::size_t at = 0;
    for (const std::string& text : GetParam().told) {
        at = result.err.find(text, at);
        EXPECT_NE(at, std::string::npos) << text << "\n" << result.err;
    }
    if (GetParam().status == 0) {
        EXPECT_EQ(sim.Stored('B'), (std::vector<std::string>{"B4 1 2"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seconds, EraseTimeTest,
    ::testing::Values(EraseCase{"Fifteen", 15000, 0, {"Borrando (puede tardar hasta 20 seg)\n[1/14] B4 1 2\n"}},
                      EraseCase{
                          "ThirtyFive",
                          35000,
                          1,
                          {"Error escribiendo el dispositivo: el controlador no termin\u00f3 de borrar en 30 seg.",
                           "El controlador puede haber quedado sin programa: vuelva a grabar."}}),
    [](const ::testing::TestParamInfo<EraseCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace clitest

namespace clitest {
namespace {

// diff: the differences on stdout, table by table; 0 equal, 1 different,
// 2 when the controller cannot be read.
TEST(DiffCommandTest, TellsTheDifferencesByItsStatus)
{
    SimController::Options options;
    options.announce = false;
    SimController sim(options);
    TempFolder folder;
    const std::string file = folder.Path("casa.zolp");
    WriteBytes(file, SavedText({"B4 1 2", "XBL4|Luz", "M2 D10", "XML2|Pausa", "V1 9600"}));
    const std::vector<std::string> diff = {"diff", file, "--port", sim.DevicePath()};

    ASSERT_EQ(RunCli({"write", file, "--port", sim.DevicePath()}).status, 0);
    const CliResult equal = RunCli(diff);
    EXPECT_EQ(equal.status, 0) << equal.err;
    EXPECT_EQ(equal.out, "");

    sim.Store("N12 20DF10EF R 1");
    sim.ScriptReply("V", "V1 115200\r\nok\r\n");
    const CliResult different = RunCli(diff);
    EXPECT_EQ(different.status, 1) << different.err;
    EXPECT_EQ(different.out,
              "LISTA DE COMANDOS INFRARROJOS NEC\n"
              "  N12: solo en el controlador, \u00abN12 20DF10EF R 1\u00bb\n"
              "LISTA DE VELOCIDADES SERIAL\n"
              "  V1: en el archivo \u00abV1 9600\u00bb, en el controlador \u00abV1 115200\u00bb\n");

    sim.InjectFault(SimController::Fault::WrongIdentification);
    const CliResult failed = RunCli(diff);
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.out, "");
    EXPECT_NE(failed.err.find("Error leyendo el dispositivo: "), std::string::npos) << failed.err;
}

} // namespace
} // namespace clitest
