// Files kept by hand (HandKeptFiles.h) through loading and checking.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "program/Cp1252.h"
#include "program/ProgramFile.h"
#include "records/NewProgram.h"
#include "records/ProgramCheck.h"
#include "testing/TempFolder.h"
#include "tests/support/HandKeptFiles.h"

namespace {

using handkept::HandKeptFile;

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
    EXPECT_EQ(program.LostLines(), GetParam().lost);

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
    // with nothing lost, every line of the file is in it.
    const ProgramLines saved = program.document.Collect(false);
    const NewProgram reopened = Open(JoinProgramText(saved));
    EXPECT_EQ(reopened.document.Collect(false), saved);
    EXPECT_TRUE(reopened.BadLinesReport().empty());
    if (!GetParam().lost) {
        for (const std::string& line : program.lines) {
            if (line.rfind("R ", 0) != 0 && line[0] != 'V') {
                EXPECT_NE(std::find(saved.begin(), saved.end(), line), saved.end()) << line;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HandKeptFileTest, ::testing::ValuesIn(handkept::HandKeptFiles()),
                         [](const ::testing::TestParamInfo<HandKeptFile>& info) {
                             return std::string(info.param.name);
                         });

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
