// Program files on Windows: names are Unicode (UTF-8 in the program, UTF-16
// at the system), a save replaces the file only when the new one is complete,
// and what a save must not replace stays as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "program/AtomicFile.h"
#include "program/ProgramFile.h"
#include "program/windows/WidePath.h"
#include "tests/windows/WindowsTestFolder.h"

namespace {

DWORD Attributes(const std::string& path)
{
    std::wstring wide;
    WidePath(path, wide);
    return GetFileAttributesW(wide.c_str());
}

void SetAttributes(const std::string& path, DWORD attributes)
{
    std::wstring wide;
    WidePath(path, wide);
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), attributes));
}

class WindowsProgramFileTest : public ::testing::TestWithParam<const char*> {
protected:
    WindowsTestFolder folder;
};

// Latin-1 letters, the euro sign (outside Latin-1), Chinese (outside every
// single-byte code page) and a character outside the 16-bit plane.
INSTANTIATE_TEST_SUITE_P(Names, WindowsProgramFileTest,
                         ::testing::Values("Habitaci\xC3\xB3n ba\xC3\xB1o.zolp", "caf\xE2\x82\xAC.zolp",
                                           "\xE7\xA8\x8B\xE5\xBA\x8F.zolp", "\xF0\x9F\x8F\xA0 casa.zolp"));

TEST_P(WindowsProgramFileTest, SavesReplacesAndReadsUnderAnyName)
{
    const std::string path = folder.Path(GetParam());
    for (const char* speed : {"V1 9600", "V1 19200"}) { // new file, then replaced
        ASSERT_TRUE(WriteProgramFile(path, {speed}));
        ProgramLines read;
        ASSERT_TRUE(ReadProgramFile(path, read));
        EXPECT_EQ(read, ProgramLines{speed});
    }
    EXPECT_EQ(ReadAll(path), "V1 19200\r\r");
    EXPECT_EQ(folder.Listing(), GetParam()); // no temporary file left
}

TEST(WindowsProgramFile, LongestNameSavesAndNothingIsLeftBeside)
{
    WindowsTestFolder folder;
    const std::string name = std::string(250, 'n') + ".zolp";
    ASSERT_TRUE(WriteProgramFile(folder.Path(name), {"V1 9600"}));
    ASSERT_TRUE(WriteProgramFile(folder.Path(name), {"V1 4800"}));
    EXPECT_EQ(ReadAll(folder.Path(name)), "V1 4800\r\r");
    EXPECT_EQ(folder.Listing(), name);
}

TEST(WindowsProgramFile, EveryByteButLineEndsRoundTrips)
{
    WindowsTestFolder folder;
    std::string line = "S1 ";
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n')
            line += static_cast<char>(byte);
    }
    ASSERT_TRUE(WriteProgramFile(folder.Path("bytes.zolp"), {line}));
    ProgramLines read;
    ASSERT_TRUE(ReadProgramFile(folder.Path("bytes.zolp"), read));
    EXPECT_EQ(read, ProgramLines{line});
}

TEST(WindowsProgramFile, ReadOnlyFileIsNotReplaced)
{
    WindowsTestFolder folder;
    const std::string path = folder.Path("fijo.zolp");
    WriteAll(path, "V1 9600\r\r");
    SetAttributes(path, FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(WriteProgramFile(path, {"V1 19200"}));
    EXPECT_EQ(ReadAll(path), "V1 9600\r\r");
    EXPECT_TRUE(Attributes(path) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(folder.Listing(), "fijo.zolp");
}

TEST(WindowsProgramFile, ExistingFileKeepsItsAttributes)
{
    WindowsTestFolder folder;
    const std::string path = folder.Path("oculto.zolp");
    WriteAll(path, "V1 9600\r\r");
    SetAttributes(path, FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(WriteProgramFile(path, {"V1 19200"}));
    EXPECT_EQ(ReadAll(path), "V1 19200\r\r");
    EXPECT_TRUE(Attributes(path) & FILE_ATTRIBUTE_HIDDEN);
}

TEST(WindowsProgramFile, WhatCannotBeWrittenFailsAndLeavesNothing)
{
    WindowsTestFolder folder;
    std::wstring wideFolderTarget;
    WidePath(folder.Path("carpeta.zolp"), wideFolderTarget);
    ASSERT_TRUE(CreateDirectoryW(wideFolderTarget.c_str(), nullptr));
    for (const std::string& path : {folder.Path("carpeta.zolp"), folder.Path("falta\\x.zolp"),
                                    folder.Path(std::string(256, 'n')), folder.Path("mal\xFF.zolp")}) {
        EXPECT_FALSE(WriteProgramFile(path, {"V1 9600"})) << path;
    }
    EXPECT_EQ(folder.Listing(), "carpeta.zolp");
}

TEST(WindowsProgramFile, ReadOnlyIsTheAttributeOfAnExistingFile)
{
    WindowsTestFolder folder;
    WriteAll(folder.Path("libre.zolp"), "V1 9600\r\r");
    WriteAll(folder.Path("fijo.zolp"), "V1 9600\r\r");
    SetAttributes(folder.Path("fijo.zolp"), FILE_ATTRIBUTE_READONLY);
    const struct {
        std::string path;
        bool readOnly;
    } cases[] = {{folder.Path("fijo.zolp"), true},
                 {folder.Path("libre.zolp"), false},
                 {folder.Path("falta.zolp"), false},
                 {folder.Root(), false}};
    for (const auto& each : cases)
        EXPECT_EQ(IsReadOnlyFile(each.path), each.readOnly) << each.path;
}

// A pipe with nobody writing would never end: it is refused, not read.
TEST(WindowsProgramFile, OnlyFilesOnDiskAreRead)
{
    WindowsTestFolder folder;
    const std::string pipe = "\\\\.\\pipe\\zentrola-" + std::to_string(GetCurrentProcessId());
    std::wstring widePipe;
    WidePath(pipe, widePipe);
    const HANDLE server =
        CreateNamedPipeW(widePipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    for (const std::string& path : {std::string("NUL"), std::string("\\\\.\\NUL"), pipe, folder.Root(),
                                    folder.Path("falta.zolp"), std::string("mal\xFF.zolp")}) {
        ProgramLines read{"antes"};
        EXPECT_FALSE(ReadProgramFile(path, read)) << path;
        EXPECT_EQ(read, ProgramLines{"antes"}) << path;
    }
    CloseHandle(server);
}

} // namespace
