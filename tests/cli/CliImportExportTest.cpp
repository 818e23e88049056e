// import and export on real files.
#include "tests/cli/CliTestSupport.h"

namespace clitest {
namespace {

const std::string kFlipperHeader = "Filetype: IR signals file\nVersion: 1\n";

std::string ParsedSignal(const std::string& name, const std::string& protocol, const std::string& address,
                         const std::string& command)
{
    return "#\nname: " + name + "\ntype: parsed\nprotocol: " + protocol + "\naddress: " + address +
           "\ncommand: " + command + "\n";
}

// The NEC command lines of a saved program, record and label.
ProgramLines NecLines(const std::string& bytes)
{
    // Splits at each '\r', and bytes after the last '\r' are dropped. It keeps any line starting
    // with "N" or "XNL", so other records and their labels are left out.
    ProgramLines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\r', start)) != std::string::npos; start = end + 1) {
        const std::string line = bytes.substr(start, end - start);
        if (line.rfind("N", 0) == 0 || line.rfind("XNL", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

class ImportCliTest : public ::testing::Test {
protected:
    // Writes the bytes into the test's temporary folder and returns the path. Calling it again
    // with the same name overwrites the file.
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder.Path(name);
        WriteBytes(path, bytes);
        return path;
    }
    // The user's program holds one NEC row, N12, labelled Power. Each call rewrites p.zolp, so
    // every import in a test starts from this same content.
    std::string Program() { return File("p.zolp", SavedText({"N12 20DF10EF R 1", "XNL12|Power"})); }

    TempFolder folder;
};

TEST_F(ImportCliTest, ImportsAfterTheHighestNumberWithCleanLabels)
{
    // Under NEC, each byte is sent bit-reversed and then inverted, so address 04 and command 09
    // give 20 DF 90 6F, that is 20DF906F. NECext 59 01 / 16 E9 gives 9A806897 with no inverses.
    // Encender's 04/08 gives 20DF10EF, the code N12 already holds.
    const std::string source =
        File("tv.ir", kFlipperHeader + ParsedSignal("Power", "NEC", "04 00 00 00", "09 00 00 00") +
                          ParsedSignal("TV/AV", "NECext", "59 01 00 00", "16 E9 00 00") +
                          ParsedSignal("Encender", "NEC", "04 00 00 00", "08 00 00 00"));
    const std::string out = folder.Path("out.zolp");
    // The arguments are the program first, then the sources, then the output path last.
    const CliResult result = RunCli({"import", Program(), source, out});
    // A code the program already has is not added twice, and that is said.
    EXPECT_EQ(result.err,
              "Omitido: tv.ir, l\xC3\xADnea 16 (Encender): el c\xC3\xB3"
              "digo 20DF10EF ya est\xC3\xA1 en N12 (Power)\nImportados 2 c\xC3\xB3"
              "digos NEC (N13 a N14) en " +
                  out + "\n");
    EXPECT_EQ(result.status, 0);
    // New rows go after the highest number, 12. The second "Power" becomes Power_2, and the slash
    // in "TV/AV" becomes a dash.
    EXPECT_EQ(NecLines(ReadBytes(out)), ProgramLines({"N12 20DF10EF R 1", "XNL12|Power", "N13 20DF906F R 1",
                                                      "XNL13|Power_2", "N14 9A806897 R 1", "XNL14|TV-AV"}));
}

TEST_F(ImportCliTest, RefusalsAndWarningsFailButWhatWasImportedIsWritten)
{
    // Samsung32 is refused. The NECext Mute gives 20 00 10 00, whose command byte 10 is not
    // followed by its inverse EF.
    const std::string source =
        File("tv.ir", kFlipperHeader + ParsedSignal("Power", "Samsung32", "07 00 00 00", "02 00 00 00") +
                          ParsedSignal("Mute", "NECext", "04 00 00 00", "08 00 00 00"));
    const std::string out = folder.Path("out.zolp");
    const CliResult result = RunCli({"import", Program(), source, out});
    // A refusal or a warning sets the exit status to 1, yet the accepted Mute row is still
    // written.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(
        result.err.find("No importado: tv.ir, l\xC3\xADnea 4 (Power): protocolo Samsung32: no es una trama NEC\n"),
        std::string::npos)
        << result.err;
    EXPECT_NE(
        result.err.find("Aviso: tv.ir, l\xC3\xADnea 10 (Mute) -> N13: el byte de comando no est\xC3\xA1 invertido"),
        std::string::npos)
        << result.err;
    EXPECT_EQ(NecLines(ReadBytes(out)),
              ProgramLines({"N12 20DF10EF R 1", "XNL12|Power", "N13 20001000 R 1", "XNL13|Mute"}));

    // This run uses the same out path, so the file is overwritten. With --repair-nec the missing
    // inverse is filled in (10 -> EF), turning 20001000 into 200010EF.
    const CliResult repaired = RunCli({"import", "--repair-nec", Program(), source, out});
    EXPECT_NE(repaired.err.find(
                  "Corregido a NEC est\xC3\xA1ndar: tv.ir, l\xC3\xADnea 10 (Mute) -> N13: 20001000 -> 200010EF"),
              std::string::npos)
        << repaired.err;
    EXPECT_EQ(NecLines(ReadBytes(out)),
              ProgramLines({"N12 20DF10EF R 1", "XNL12|Power", "N13 200010EF R 1", "XNL13|Mute"}));
}

TEST_F(ImportCliTest, NothingImportedOrAnInvalidProgramWritesNoFile)
{
    const std::string out = folder.Path("out.zolp");
    const std::string samsung =
        File("s.ir", kFlipperHeader + ParsedSignal("P", "Samsung32", "07 00 00 00", "02 00 00 00"));
    // nada.txt is never created, so it cannot be read, and s.ir holds only a Samsung32 signal, so
    // nothing at all is imported.
    CliResult result = RunCli({"import", Program(), samsung, folder.Path("nada.txt"), out});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("No importado: nada.txt: no se puede leer el archivo\n"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("Ning\xC3\xBAn c\xC3\xB3"
                              "digo importado"),
              std::string::npos);
    // Comparing with "<missing>" checks that out was never written.
    EXPECT_EQ(ReadBytes(out), "<missing>");

    // A one-line JSON record with protocol, bit count and code, which is valid by itself.
    const std::string good = File("g.txt", "{\"Protocol\":\"NEC\",\"Bits\":32,\"Data\":\"0x20DF10EF\"}\n");
    // Seven hex digits, one short of a code, make the program invalid, so nothing is written even
    // though g.txt is good.
    const std::string broken = File("b.zolp", SavedText({"N12 20DF10E R 1", "XNL12|Power"}));
    result = RunCli({"import", broken, good, out});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("codigo no v\xC3\xA1lido"), std::string::npos) << result.err;
    EXPECT_EQ(ReadBytes(out), "<missing>");
}

TEST_F(ImportCliTest, FormatOptionOverridesAndIsChecked)
{
    const std::string out = folder.Path("out.zolp");
    const std::string pronto = File("codes.txt", "Power: 900A 006D 0000 0001 04FB 09F6\n");
    // Both "--format pronto" and "--format=lirc" spellings are used. Forcing pronto on a Pronto
    // line succeeds.
    EXPECT_EQ(RunCli({"import", "--format", "pronto", Program(), pronto, out}).status, 0);
    // Forcing lirc on a Pronto file reads no code, which fails with status 1 rather than as a
    // usage error.
    const CliResult wrong = RunCli({"import", "--format=lirc", Program(), pronto, out});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("codes.txt: el archivo no contiene ning\xC3\xBAn c\xC3\xB3"
                             "digo"),
              std::string::npos)
        << wrong.err;
    // Status 2 marks a usage error: an unknown format name, an import with no source between
    // program and output, or --format given to check.
    EXPECT_EQ(RunCli({"import", "--format", "xml", Program(), pronto, out}).status, 2);
    EXPECT_EQ(RunCli({"import", Program(), out}).status, 2);
    EXPECT_EQ(RunCli({"check", "--format", "lirc", Program()}).status, 2);
}

TEST_F(ImportCliTest, ExportedFileImportsBackToTheSameCodes)
{
    // The program has a label with a Latin-1 byte, a row with N 2, the code 20001000, FFFFFFFF,
    // and alias A7 with an empty label.
    const std::string program =
        File("p.zolp", SavedText({"N1 20DF10EF R 1",
                                  "XNL1|Se\xF1"
                                  "al",
                                  "N2 9A806897 N 2", "XNL2|Vol+", "N3 20001000 R 1", "XNL3|Raro", "N4 FFFFFFFF R 1",
                                  "XNL4|Fallido", "A7 807F40BF", "XAL7|"}));
    const std::string ir = folder.Path("out.ir");
    const CliResult exported = RunCli({"export", program, ir});
    EXPECT_EQ(exported.status, 1);
    // N4 FFFFFFFF cannot be exported, so export exits 1, though the rest of the file is still
    // written.
    EXPECT_NE(exported.err.find("No exportado: LISTA DE COMANDOS INFRARROJOS NEC, fila 4 (N4)"), std::string::npos)
        << exported.err;
    // Only the first two signals are compared. The label comes out as "Senal", and 9A806897 goes
    // out as NECext 59 01 / 16 E9.
    const std::string first =
        kFlipperHeader +
        "#\nname: Senal\ntype: parsed\nprotocol: NEC\naddress: 04 00 00 00\ncommand: 08 00 00 00\n"
        "#\nname: Vol+\ntype: parsed\nprotocol: NECext\naddress: 59 01 00 00\ncommand: 16 E9 00 00\n";
    EXPECT_EQ(ReadBytes(ir).substr(0, first.size()), first);

    const std::string empty = File("e.zolp", SavedText({}));
    const std::string back = folder.Path("back.zolp");
    // Imported into an empty program, rows are numbered from N1. N 2 comes back as R 1, and the
    // alias becomes N4 with the default label ALIASIR7.
    const CliResult imported = RunCli({"import", empty, ir, back});
    EXPECT_EQ(imported.status, 1); // the code with the plain command byte is doubted
    EXPECT_EQ(NecLines(ReadBytes(back)),
              ProgramLines({"N1 20DF10EF R 1", "XNL1|Senal", "N2 9A806897 R 1", "XNL2|Vol+", "N3 20001000 R 1",
                            "XNL3|Raro", "N4 807F40BF R 1", "XNL4|ALIASIR7"}));
}

} // namespace
} // namespace clitest
