// Files kept by hand: every case either comes back identical from a save and
// a reopen, or what it loses is told, with its line, by the open and by the
// check alike.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "program/Cp1252.h"
#include "program/ProgramFile.h"
#include "records/NewProgram.h"
#include "records/ProgramCheck.h"
#include "testing/TempFolder.h"

namespace {

struct HandKeptFile {
    const char* name;
    std::string bytes;
    std::vector<std::string> told; // UTF-8, in the order the open tells them
};

void PrintTo(const HandKeptFile& c, std::ostream* out)
{
    *out << c.name;
}

// Everything an open tells about the file, in UTF-8.
std::vector<std::string> Told(const NewProgram& program)
{
    std::vector<std::string> told = program.unencodable;
    for (const std::string& line : program.BadLinesReport())
        told.push_back(Cp1252ToUtf8(line));
    for (const std::string& warning : program.document.SharedNumberWarnings())
        told.push_back(Cp1252ToUtf8(warning));
    return told;
}

class HandKeptFileTest : public ::testing::TestWithParam<HandKeptFile> {
protected:
    NewProgram Open(const std::string& bytes)
    {
        const std::string path = folder_.Path("mano.zolp");
        std::ofstream(path, std::ios::binary) << bytes;
        NewProgram program;
        EXPECT_TRUE(ProgramFromFile(path, program));
        return program;
    }

    TempFolder folder_;
};

TEST_P(HandKeptFileTest, ComesBackIdenticalOrIsTold)
{
    const NewProgram program = Open(GetParam().bytes);
    EXPECT_EQ(Told(program), GetParam().told);

    // The check tells something exactly when the open does.
    std::string text;
    std::vector<std::string> unencodable;
    const std::string path = folder_.Path("mano.zolp");
    ASSERT_TRUE(ReadProgramText(path, text, nullptr, &unencodable));
    const ProgramCheck check = CheckProgramText(text, 1);
    const bool checkTells =
        !unencodable.empty() || !check.messages.empty() || !check.unread.empty() || !check.sharedNumbers.empty();
    EXPECT_EQ(checkTells, !GetParam().told.empty());

    // What was kept is kept again: the saved program reopens unchanged, and
    // with nothing told, every line of the file is in it.
    const ProgramLines saved = program.document.Collect(false);
    const NewProgram reopened = Open(JoinProgramText(saved));
    EXPECT_EQ(reopened.document.Collect(false), saved);
    EXPECT_TRUE(reopened.BadLinesReport().empty());
    if (GetParam().told.empty()) {
        for (const std::string& line : program.lines)
            if (line.rfind("R ", 0) != 0 && line[0] != 'V')
                EXPECT_NE(std::find(saved.begin(), saved.end(), line), saved.end()) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HandKeptFileTest,
    ::testing::Values(
        HandKeptFile{"Indented",
                     "N1 20DF10EF R 1\n N2 20DF10EF R 1\n",
                     {"l\u00ednea 2: no se reconoce, se ignora:  N2 20DF10EF R 1"}},
        HandKeptFile{"Lowercase",
                     "N1 20DF10EF R 1\nXNL1|TV\nn3 20DF10EF R 1\nxnl3|Radio\n",
                     {"l\u00ednea 3: no se reconoce, se ignora: n3 20DF10EF R 1",
                      "l\u00ednea 4: no se reconoce, se ignora: xnl3|Radio"}},
        HandKeptFile{
            "UnknownKindAndLabelPrefix",
            "Q1 2\nXQL1|Nada\nB1 0 1\nXBL1|Luz\n",
            {"l\u00ednea 1: no se reconoce, se ignora: Q1 2", "l\u00ednea 2: no se reconoce, se ignora: XQL1|Nada"}},
        HandKeptFile{"LabelWithoutRow",
                     "N1 20DF10EF R 1\nXNL1|TV\nXNL5|Radio\n",
                     {"l\u00ednea 3: etiqueta sin fila, se ignora: XNL5|Radio"}},
        // A rejected record's own label is not told a second time.
        HandKeptFile{"RejectedRecordAndItsLabel", "N1 20DF10EF R\nXNL1|TV\n", {"l\u00ednea 1: N1 20DF10EF R"}},
        HandKeptFile{"UnknownRemoteParameter",
                     "R PORT 80\nR PUERTO 81\nRPIN 3\n",
                     {"l\u00ednea 2: R PUERTO 81", "l\u00ednea 3: RPIN 3"}},
        HandKeptFile{"YesNoParameterWithoutValue", "R HABILITADO\n", {"l\u00ednea 1: R HABILITADO"}},
        HandKeptFile{"NoSuchSerialPort", "V1 9600\nV3 9600\n", {"l\u00ednea 2: V3 9600"}},
        HandKeptFile{"EmptyFieldsComeBack", "B4 0 \nXBL4|Luz\nM3 \nXML3|Nada\nS2 \nXSL2|Vacio\nR PORT\n", {}},
        HandKeptFile{"EachSharedNumberKeepsItsLabel",
                     "N4 20DF10EF R 1\nXNL4|Ventilador\nN4 20DF40BF R 1\nXNL4|Luz\n",
                     {"Aviso: el n\u00famero 4 est\u00e1 en las filas 1 y 2 de LISTA DE COMANDOS INFRARROJOS NEC: el "
                      "controlador guarda un solo registro por n\u00famero."}},
        // Valid UTF-8 is read as UTF-8: the arrow is told where it stands,
        // the accented letter elsewhere is read right.
        HandKeptFile{"Utf8OutsideTheCodePage",
                     "S1 VOL\xE2\x86\x92UP\nXSL1|Canci\xC3\xB3n\n",
                     {"l\u00ednea 1, columna 7: '\u2192' no existe en Windows-1252"}}),
    [](const ::testing::TestParamInfo<HandKeptFile>& info) { return std::string(info.param.name); });

TEST(HandKeptFile, SharedNumbersKeepTheirOwnLabelsButOneLabelLineStillWinsAlone)
{
    NewProgram program;
    TempFolder folder;
    const std::string path = folder.Path("a.zolp");
    std::ofstream(path, std::ios::binary) << "N4 20DF10EF R 1\nXNL4|Ventilador\nN4 20DF40BF R 1\nXNL4|Luz\n"
                                             "N5 20DF10EF R 1\nXNL5|Sala\nXNL5|Patio\n";
    ASSERT_TRUE(ProgramFromFile(path, program));
    const Rows& nec = program.document.Table(2);
    ASSERT_EQ(nec.size(), 3u);
    EXPECT_EQ(nec[0][0], "Ventilador");
    EXPECT_EQ(nec[1][0], "Luz");
    EXPECT_EQ(nec[2][0], "Patio"); // one row: the last label line for its number
}

} // namespace
