// Files written to do harm, or by accident: control characters in fields and
// messages, outputs that are not regular files, passwords, size limits.
#include "tests/cli/CliTestSupport.h"

#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace clitest {
namespace {

namespace fs = std::filesystem;

class HostileInputTest : public ::testing::Test {
protected:
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder.Path(name);
        WriteBytes(path, bytes);
        return path;
    }

    static unsigned ModeOf(const std::string& path)
    {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    TempFolder folder;
};

struct FieldCase {
    const char* name;
    std::string text;
    std::string err; // UTF-8; empty: the file passes
};

void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostileFieldTest : public HostileInputTest, public ::testing::WithParamInterface<FieldCase> {};

const std::string kRemote = "LISTA DE PAR\u00c1METROS REMOTOS, fila ";

// Each refused with its place; nothing raw reaches the terminal.
TEST_P(HostileFieldTest, CheckRefusesWithThePlaceAndShowsNoControlCharacter)
{
    const CliResult result = RunCli({"check", File("in.zolp", GetParam().text)});
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(result.status, GetParam().err.empty() ? 0 : 1);
    EXPECT_EQ(result.err.find('\x1B'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFieldTest,
    ::testing::Values(
        FieldCase{"NulInSsid", std::string("R SSID Red\0de casa\n", 19),
                  "Error de sintaxis:\ncaracter no permitido: U+0000\n" + kRemote + "4, columna Valor\n"},
        FieldCase{"EscapeInPassword", "R WPA2 \x1B[2J\n",
                  "Error de sintaxis:\ncaracter no permitido: U+001B\n" + kRemote + "5, columna Valor\n"},
        FieldCase{"ControlInPlace", "R INSTALACION casa\x01\n",
                  "Error de sintaxis:\ncaracter no permitido: U+0001\n" + kRemote + "2, columna Valor\n"},
        FieldCase{"DeleteInSsid", "R SSID red\x7F\n",
                  "Error de sintaxis:\ncaracter no permitido: U+007F\n" + kRemote + "4, columna Valor\n"},
        FieldCase{"EscapeInLabel", "N1 20DF10EF R 1\nXNL1|TV\x1B[2J\n",
                  "Error de sintaxis:\ncaracter no permitido: U+001B\n"
                  "LISTA DE COMANDOS INFRARROJOS NEC, fila 1, columna Etiqueta\n"},
        FieldCase{"EuroInLabelNamedAsSeen", "N1 20DF10EF R 1\nXNL1|5\x80\n",
                  "Error de sintaxis:\ncaracter no permitido: \"\u20ac\"\n"
                  "LISTA DE COMANDOS INFRARROJOS NEC, fila 1, columna Etiqueta\n"},
        FieldCase{"NulInSerialText", std::string("S1 AT\0Z\n", 8),
                  "Error de sintaxis:\ncaracter no permitido: U+0000\nLISTA DE COMANDOS SERIAL, fila 1, columna "
                  "Comando\n"},
        // A device may need control bytes: a serial command keeps them.
        FieldCase{"ControlBytesInSerialText", "S1 AT\x1B\x01\x7FZ\n", ""},
        // A bad line is echoed with its control characters written out.
        FieldCase{"EscapeSequenceInBadLine", "N1 \x1B[2J\n", "Error de sintaxis: N1 \\x1B[2J\n"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST_F(HostileInputTest, SerialControlBytesSurviveNormalize)
{
    const std::string out = folder.Path("out.zolp");
    const CliResult result = RunCli({"normalize", File("in.zolp", "S1 AT\x1B\x01\x7FZ\n"), out});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(out).substr(0, 10), "S1 AT\x1B\x01\x7FZ\r");
}

// A FIFO, a link to one, a device: never replaced by a regular file.
TEST_F(HostileInputTest, OutputThatIsNotARegularFileIsRefused)
{
    const std::string fifo = folder.Path("tuberia");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string link = folder.Path("enlace.zolp");
    fs::create_symlink(fifo, link);
    const std::string in = File("in.zolp", "B5 0 3\n");
    for (const std::string& target : {fifo, link, std::string("/dev/null")}) {
        SCOPED_TRACE(target);
        const CliResult result = RunCli({"normalize", in, target});
        EXPECT_EQ(result.err,
                  "El destino no es un archivo normal (es una carpeta, un dispositivo o una tuber\u00eda) "
                  "y no se reemplaza.\n");
        EXPECT_EQ(result.status, 1);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Root()), fs::directory_iterator()), 3);
}

// A new file with the network password is its owner's alone; an existing
// file keeps the permissions its owner gave it.
TEST_F(HostileInputTest, NewFileWithAPasswordIsPrivate)
{
    const mode_t savedMask = ::umask(022);
    const std::string withPassword = File("clave.zolp", "R WPA2 clave larga\n");
    const std::string without = File("sin.zolp", "R WPA2 -\nB5 0 3\n");
    const std::string existing = File("existente.zolp", "earlier\r\r");
    ::chmod(existing.c_str(), 0640);
    struct Case {
        std::string in, out;
        unsigned mode;
    };
    for (const Case& c : {Case{withPassword, folder.Path("nuevo.zolp"), 0600},
                          Case{without, folder.Path("publico.zolp"), 0644}, Case{withPassword, existing, 0640}}) {
        SCOPED_TRACE(c.out);
        const CliResult result = RunCli({"normalize", c.in, c.out});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(ModeOf(c.out), c.mode);
    }
    ::umask(savedMask);
}

// Every command that writes a file names it and says why when it cannot:
// the user learns which output failed and what to change.
TEST_F(HostileInputTest, AnOutputThatCannotBeWrittenIsNamedWithTheReason)
{
    const std::string in = File("in.zolp", "N1 20DF10EF R 1\nXNL1|Power\n");
    const std::string flipper = File("in.ir",
                                     "Filetype: IR signals file\nVersion: 1\n#\nname: Mute\n"
                                     "type: parsed\nprotocol: NEC\naddress: 04 00 00 00\n"
                                     "command: 09 00 00 00\n");
    const std::string out = folder.Path("no-existe/salida");
    const struct {
        std::vector<std::string> arguments;
    } cases[] = {
        {{"normalize", in, out}},
        {{"merge", in, in, out}},
        {{"import", in, flipper, out}},
        {{"export", in, out}},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.arguments);
        // merge and import tell their renumbering first
        const std::string told = "Error escribiendo el archivo " + out + ": La carpeta no existe.\n";
        EXPECT_NE(result.err.find(told), std::string::npos) << c.arguments[0] << ": " << result.err;
        EXPECT_EQ(result.status, 1) << c.arguments[0];
    }
}

// The file size limit fails the write (SIGXFSZ would end the tool before
// it could remove its copy): the command says so and leaves nothing behind.
TEST_F(HostileInputTest, FileSizeLimitLeavesNoTemporaryFile)
{
    std::string big;
    for (int i = 1; i <= 400; ++i)
        big += "S" + std::to_string(i) + " " + std::string(40, 'x') + "\n";
    const std::string in = File("in.zolp", big);
    const std::string out = folder.Path("out.zolp");

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const CliResult result = RunCli({"normalize", in, out});
    ::setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(result.err,
              "Error escribiendo el archivo " + out + ": El archivo supera el tama\u00f1o que el sistema permite.\n");
    EXPECT_EQ(result.status, 1);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Root()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"in.zolp"});
}

} // namespace
} // namespace clitest
