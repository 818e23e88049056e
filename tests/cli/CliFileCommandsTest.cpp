// check, normalize and merge on real files.
#include "tests/cli/CliTestSupport.h"
#include "tests/support/HandKeptFiles.h"

#include <algorithm>
#include <filesystem>

namespace clitest {
namespace {

// The program with every kind as a person might have typed it: kinds out of
// order, label lines before their records, mixed line ends, blank lines and
// runs of spaces where fields are split at spaces.
std::string UntidyEveryKindText()
{
    // Line ends mix \n, \r\n and a lone \r (after the gateway record), so the reader must split on
    // all three. Blank lines sit after the R block and at the end, and fields are separated by
    // runs of spaces, as in "A12   20DF10EF" or "B4  1  2  7".
    return "R PIN 4\nR DNS 8.8.8.8\r\nR GATEWAY 192.168.1.1\rR MASK 255.255.255.0\n"
           "R IP 192.168.1.20\nR DHCP N\nR PORT 9835\nR WPA2 clave larga\nR SSID Mi red\n"
           "R SECTOR 1\nR INSTALACION casa\nR HABILITADO Y\n\n\r\n"
           "XAL12|TV\nA12   20DF10EF\n"
           "V2 115200\r\nV1  9600\n"
           "XSL3|Proyector\nS3 PWR  ON\n"
           "XCL3|Radio\nC3  " +
           RawCodeHex() +
           "\n"
           "N12  20DF10EF  R  1\r\nXNL12|Televisor\n"
           "XML3|Radio\nM2 N12 D10 S3\nXML2|Cine\nM3 C3\n"
           "B4  1  2  7\nXBL4|Luz\r\nB5 0 3\nXBL5|Persiana\n\n";
}

// Fixture for the file-command tests. gtest builds a new fixture for each test, so each test
// writes into its own TempFolder, and files from one test never meet another.
class FileCommandTest : public ::testing::Test {
protected:
    // Writes the bytes under name in the test's folder and returns the full path, so a call can
    // sit directly inside the argument list given to RunCli.
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder.Path(name);
        WriteBytes(path, bytes);
        return path;
    }

    TempFolder folder;
};

// Reading tolerance and writing order are checked together: the untidy text must come out byte for
// byte as SavedText renders EveryKindProgram.
TEST_F(FileCommandTest, NormalizeWritesEveryKindExactlyAsSaveDoes)
{
    const std::string out = folder.Path("out.zolp");
    const CliResult result = RunCli({"normalize", File("in.zolp", UntidyEveryKindText()), out});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);

    const std::string written = ReadBytes(out);
    // The input lists R records first, yet the output opens with B4, so saving orders the kinds
    // itself and collapses runs of spaces to one. The 23 bytes are "B4 1 2 7\r" (9), "XBL4|Luz\r"
    // (9) and "B5 0 " (5).
    EXPECT_EQ(written, SavedText(EveryKindProgram()));
    // The frame of a saved file: CR after each line, then one empty line.
    EXPECT_EQ(written.substr(0, 23), "B4 1 2 7\rXBL4|Luz\rB5 0 ");
    // Nine bytes: the eight of "R PIN 4\r" and the single CR of the closing empty line, so the PIN
    // record is the last one written.
    EXPECT_EQ(written.substr(written.size() - 9), "R PIN 4\r\r");
}

TEST_F(FileCommandTest, NormalizingASavedFileChangesNoByte)
{
    // An example file kept with the sources is treated as already saved, so normalize must be a
    // fixed point on it.
    const std::string example = std::string(ZENTROLA_SOURCE_DIR) + "/examples/ejemplo.zolp";
    const std::string out = folder.Path("out.zolp");
    const CliResult result = RunCli({"normalize", example, out});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(out), ReadBytes(example));
}

// One check run: the input text, the exact stderr expected and the exit code.
struct CheckCase {
    const char* name;
    std::string text;
    std::string err; // UTF-8, as the terminal shows it
    // Every case with any stderr text expects 1, including SharedNumber, whose only line is a
    // warning; only the three silent cases expect 0.
    int status;
};

// Shown as the case's name in test names and failures.
void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

// Joins the file fixture with a CheckCase parameter.
class CheckTest : public FileCommandTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTest, PrintsTheEditorsMessagesInOrder)
{
    // check reports only on stderr; stdout must stay empty even for a valid program.
    const CliResult result = RunCli({"check", File("in.zolp", GetParam().text)});
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, GetParam().status);
}

// BadLinesComeInRegistryOrder feeds A12, R, B4, M and expects B4, M, A12, R, so messages follow a
// fixed kind order and not file order. SharedNumber shows that S1 and S01 count as the same
// number. The lambda names each instance after its case, so every name must be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Programs, CheckTest,
    ::testing::Values(CheckCase{"ValidProgram", SavedText(EveryKindProgram()), "", 0},
                      CheckCase{"EmptyFile", "", "", 0},
                      CheckCase{"BadLinesComeInRegistryOrder", "A12\nR\nB4\nM\n",
                                "Error de sintaxis:\nB4\nError de sintaxis: M\nError de sintaxis: A12\n"
                                "Error de sintaxis: R\n",
                                1},
                      CheckCase{
                          "BadCellNamesTableRowAndColumn", "M2 N12\nM3 C3,X1\n",
                          "Error de sintaxis:\ncomando no v\u00e1lido\nLISTA DE MACROS, fila 2, columna Comandos\n", 1},
                      CheckCase{"HeaderLosesItsPadding", "B4 9 1\n",
                                "Error de sintaxis:\nvalor no permitido\nLISTA DE BOTONES, fila 1, columna Tipo\n", 1},
                      CheckCase{"AccentedCaptionArrivesAsUtf8", "R PORT 98x5\n",
                                "Error de sintaxis:\nn\u00famero no v\u00e1lido\n"
                                "LISTA DE PAR\u00c1METROS REMOTOS, fila 6, columna Valor\n",
                                1},
                      // Read as the editor and the other commands read it: converted.
                      CheckCase{"FileWrittenInUtf8", "S1 PWR ON\nXSL1|Canci\xC3\xB3n\n", "", 0},
                      CheckCase{"UnreadLinesAfterTheKindsMessages", " N1 20DF10EF R 1\nB4\nXNL1|TV\n",
                                "Error de sintaxis:\nB4\n"
                                "l\u00ednea 1: no se reconoce, se ignora:  N1 20DF10EF R 1\n"
                                "l\u00ednea 3: etiqueta sin fila, se ignora: XNL1|TV\n",
                                1},
                      CheckCase{"SharedNumber", "S1 A\nXSL1|Uno\nS01 B\nXSL01|Dos\n",
                                "Aviso: el n\u00famero 1 est\u00e1 en las filas 1 y 2 de LISTA DE COMANDOS SERIAL: el "
                                "controlador guarda un solo registro por n\u00famero.\n",
                                1},
                      CheckCase{"Utf8OutsideTheCodePage", "S1 VOL\xE2\x86\x92UP\nXSL1|Canci\xC3\xB3n\n",
                                "l\u00ednea 1, columna 7: '\u2192' no existe en Windows-1252\n", 1},
                      CheckCase{"LoadMessagesThenTheFault", "B4\nM3 C3,X1\n",
                                "Error de sintaxis:\nB4\nError de sintaxis:\ncomando no v\u00e1lido\n"
                                "LISTA DE MACROS, fila 1, columna Comandos\n",
                                1}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A path that does not exist and a path that is a folder both give the same message and status 1.
// SCOPED_TRACE tells which of the two failed.
TEST_F(FileCommandTest, UnreadableFilesAreReported)
{
    for (const std::string& path : {folder.Path("missing.zolp"), folder.Root()}) {
        SCOPED_TRACE(path);
        const CliResult result = RunCli({"check", path});
        EXPECT_EQ(result.err, "Error leyendo el archivo\n");
        EXPECT_EQ(result.status, 1);
    }
}

// outWritten says whether OUT must hold the new program or still the sentinel written before the
// run.
struct NormalizeCase {
    const char* name;
    std::string text;
    std::string err;
    bool outWritten;
};

// Shown as the case's name in test names and failures.
void PrintTo(const NormalizeCase& c, std::ostream* out)
{
    *out << c.name;
}

class NormalizeOutcomeTest : public FileCommandTest, public ::testing::WithParamInterface<NormalizeCase> {};

// OUT is replaced only when the program passed validation; load messages
// still fail the command.
TEST_P(NormalizeOutcomeTest, WritesOutOnlyWhenValid)
{
    // OUT is filled with a sentinel first, so a run that must not write can be told apart from one
    // that did.
    const std::string out = File("out.zolp", "earlier\r\r");
    const std::string in = File("in.zolp", GetParam().text);
    const CliResult result = RunCli({"normalize", in, out});
    // Messages quote OUT's real temporary path, which changes from run to run. Its first
    // occurrence is replaced with "OUT" so the expected text can be fixed.
    std::string err = result.err;
    if (const std::size_t at = err.find(out); at != std::string::npos)
        err.replace(at, out.size(), "OUT");
    EXPECT_EQ(err, GetParam().err);
    // The status is derived from err: any message at all means exit code 1.
    EXPECT_EQ(result.status, GetParam().err.empty() ? 0 : 1);
    if (GetParam().outWritten)
        EXPECT_EQ(ReadBytes(out).substr(0, 21), "B5 0 3\rXBL5|BOTON5\rR ");
    else
        EXPECT_EQ(ReadBytes(out), "earlier\r\r");
    // Never the input itself with less than it held.
    EXPECT_EQ(RunCli({"normalize", in, in}).status, result.status);
    if (!GetParam().outWritten)
        EXPECT_EQ(ReadBytes(in), GetParam().text);
}

// BadLineSkipped and UnreadLine fail because the load dropped a line, and their last message names
// OUT. BadCell loads whole and fails validation alone, so no such line is added.
INSTANTIATE_TEST_SUITE_P(
    Programs, NormalizeOutcomeTest,
    ::testing::Values(NormalizeCase{"Valid", "B5 0 3\n", "", true},
                      NormalizeCase{"BadLineSkipped", "B4\nB5 0 3\n",
                                    "Error de sintaxis:\nB4\nNo se escribe OUT: le faltar\u00edan las l\u00edneas de "
                                    "arriba.\n",
                                    false},
                      NormalizeCase{"UnreadLine", "B5 0 3\nn3 20DF10EF R 1\n",
                                    "l\u00ednea 2: no se reconoce, se ignora: n3 20DF10EF R 1\nNo se escribe OUT: le "
                                    "faltar\u00edan las l\u00edneas de arriba.\n",
                                    false},

                      NormalizeCase{"BadCell", "B5 0 3\nB6 9 1\n",
                                    "Error de sintaxis:\nvalor no permitido\nLISTA DE BOTONES, fila 2, columna Tipo\n",
                                    false}),
    [](const ::testing::TestParamInfo<NormalizeCase>& info) { return std::string(info.param.name); });

// Runs every entry of handkept::HandKeptFiles(). Each entry gives bytes, the messages Open reports
// (told) and whether loading lost anything (lost).
class HandKeptFileCliTest : public FileCommandTest, public ::testing::WithParamInterface<handkept::HandKeptFile> {};

// check tells what Open tells; normalize writes nothing when a line or a
// character was lost, never over its input, and else writes a file that
// normalizes to itself.
TEST_P(HandKeptFileCliTest, CheckTellsAndNormalizeNeverWritesLess)
{
    const handkept::HandKeptFile& c = GetParam();
    const std::string in = File("mano.zolp", c.bytes);
    const CliResult check = RunCli({"check", in});
    // An empty told list means the file must pass check with status 0.
    EXPECT_EQ(check.status, c.told.empty() ? 0 : 1);
    for (const std::string& told : c.told) {
        // check prints a rejected line as the kind does, without its number.
        const std::string unnumbered = told.substr(told.find(": ") + 2);
        // Either form counts as found; on failure both the expected message and the whole stderr
        // are printed.
        EXPECT_TRUE(check.err.find(told) != std::string::npos || check.err.find(unnumbered) != std::string::npos)
            << told << " in\n"
            << check.err;
    }

    const std::string out = File("out.zolp", "earlier\r\r");
    const CliResult normalize = RunCli({"normalize", in, out});
    EXPECT_EQ(normalize.status, c.told.empty() ? 0 : 1);
    // On loss, OUT keeps its sentinel, normalizing in place fails, and the input is untouched. The
    // return skips the round trip below, since there is no output to test.
    if (c.lost) {
        EXPECT_EQ(ReadBytes(out), "earlier\r\r");
        EXPECT_EQ(RunCli({"normalize", in, in}).status, 1);
        EXPECT_EQ(ReadBytes(in), c.bytes);
        return;
    }
    const std::string again = folder.Path("again.zolp");
    // A second normalize of the written file must give identical bytes. The status of this run is
    // not checked; only the bytes are compared.
    RunCli({"normalize", out, again});
    EXPECT_EQ(ReadBytes(again), ReadBytes(out));
}

INSTANTIATE_TEST_SUITE_P(Files, HandKeptFileCliTest, ::testing::ValuesIn(handkept::HandKeptFiles()),
                         [](const ::testing::TestParamInfo<handkept::HandKeptFile>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FileCommandTest, FailedWriteLeavesOutAsItWas)
{
    // A folder in the way: the program file cannot take its place.
    const std::string out = folder.Path("out.zolp");
    // OUT is made a folder holding one file. After the refusal, the inner file still reads "kept",
    // showing the folder was neither removed nor replaced.
    std::filesystem::create_directory(out);
    WriteBytes(out + "/keep", "kept");

    const CliResult result = RunCli({"normalize", File("in.zolp", "B5 0 3\n"), out});
    EXPECT_EQ(result.err,
              "El destino no es un archivo normal (es una carpeta, un dispositivo o una tuber\u00eda) y "
              "no se reemplaza.\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(ReadBytes(out + "/keep"), "kept");
}

TEST_F(FileCommandTest, MergeAddsOnlyTheCommandsOfTheOtherFile)
{
    // A raw code 1024 characters long, so the C row carries a long field through the merge.
    const std::string rawCode = std::string(1024, '1');
    const std::string other = File("other.zolp",
                                   "B9 0 1\nXBL9|Otro\nM9 N13\nN13 20DF40BF N 2\nXNL13|Radio\n"
                                   "C9 " +
                                       rawCode +
                                       "\nXCL9|Aire\nS4 VOL+\nXSL4|Volumen\n"
                                       "V1 300\nA13 00FF00FF\nR PIN 7\n");
    const std::string out = folder.Path("out.zolp");
    // The argument order is merge IN OTHER OUT; IN is a saved copy of EveryKindProgram.
    const CliResult result = RunCli({"merge", File("in.zolp", SavedText(EveryKindProgram())), other, out});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);

    // Only the N13, C9 and S4 rows of the other file, each with its label, are expected in the
    // output. Its B, M, V, A and R lines are left out of the expected file.
    ProgramLines expected = EveryKindProgram();
    // after searches the current contents on each call and returns the position just past the
    // label. Each insert is therefore placed by a fresh search, never by an iterator taken before
    // an earlier insert.
    auto after = [&](const std::string& label) { return std::find(expected.begin(), expected.end(), label) + 1; };
    expected.insert(after("XNL12|Televisor"), {"N13 20DF40BF N 2", "XNL13|Radio"});
    expected.insert(after("XCL3|Radio"), {"C9 " + rawCode, "XCL9|Aire"});
    expected.insert(after("XSL3|Proyector"), {"S4 VOL+", "XSL4|Volumen"});
    EXPECT_EQ(ReadBytes(out), SavedText(expected));
}

// Rows of the second file whose numbers the first uses take the next free
// numbers, each with its own label; the merge says which.
TEST_F(FileCommandTest, MergeRenumbersCollidingRowsWithTheirLabels)
{
    // File a holds N1 and N2, and b holds N1, N2, N7 and S1. b's N1 and N2 collide and take N3 and
    // N4, the next free numbers. N7 and S1 keep theirs, and the renumbering is reported on stderr
    // with status 0.
    const std::string a = File("a.zolp", "N1 20DF10EF R 1\nXNL1|TV encender\nN2 20DF40BF R 1\nXNL2|TV apagar\n");
    const std::string b = File("b.zolp",
                               "N1 00FF00FF N 1\nXNL1|Radio\nN7 00FF40BF N 1\nXNL7|Aire\nN2 11111111 R 1\n"
                               "XNL2|Luz\nS1 PWR\nXSL1|Proyector\n");
    const std::string out = folder.Path("ab.zolp");
    const CliResult result = RunCli({"merge", a, b, out});
    EXPECT_EQ(result.err, "N1 de b.zolp \u2192 N3\nN2 de b.zolp \u2192 N4\n");
    EXPECT_EQ(result.status, 0);
    const std::string merged = ReadBytes(out);
    // Each row is looked for together with its label, so a renumbered row must carry a label with
    // the new number, as XNL3 follows N3.
    for (const char* kept :
         {"N1 20DF10EF R 1\rXNL1|TV encender\r", "N2 20DF40BF R 1\rXNL2|TV apagar\r", "N3 00FF00FF N 1\rXNL3|Radio\r",
          "N7 00FF40BF N 1\rXNL7|Aire\r", "N4 11111111 R 1\rXNL4|Luz\r", "S1 PWR\rXSL1|Proyector\r"})
        EXPECT_NE(merged.find(kept), std::string::npos) << kept;
}

TEST_F(FileCommandTest, MergeWithALineNotReadWritesNothing)
{
    const std::string out = File("out.zolp", "earlier\r\r");
    const CliResult result =
        RunCli({"merge", File("in.zolp", SavedText(EveryKindProgram())), File("b.zolp", "S4 VOL+\ns5 VOL-\n"), out});
    EXPECT_EQ(result.status, 1);
    // find rather than equality, because other messages may come before this one.
    EXPECT_NE(result.err.find("l\u00ednea 2: no se reconoce, se ignora: s5 VOL-\n"), std::string::npos) << result.err;
    EXPECT_EQ(ReadBytes(out), "earlier\r\r");
}

TEST_F(FileCommandTest, MergeWithAnUnreadableFileWritesNothing)
{
    // OUT is never created here.
    const std::string out = folder.Path("out.zolp");
    const CliResult result =
        RunCli({"merge", File("in.zolp", SavedText(EveryKindProgram())), folder.Path("missing.zolp"), out});
    EXPECT_EQ(result.err, "Error leyendo el archivo\n");
    EXPECT_EQ(result.status, 1);
    // No file at OUT is expected after the run; ReadBytes is expected to give "<missing>", so
    // merge created nothing.
    EXPECT_EQ(ReadBytes(out), "<missing>");
}

} // namespace
} // namespace clitest
