// Why a save failed, as the user is told it: the system's error sorted into
// a cause, the cause as one Spanish sentence, and the cause a real failed
// write reports.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

#include "program/FileTexts.h"
#include "program/ProgramFile.h"
#include "testing/TempFolder.h"

namespace {

// Each cause has one fixed sentence. The error code appears only for Other with a nonzero code,
// and both Other 0 and None read as an unknown reason.
TEST(WriteFailureTextTest, EachCauseIsToldInItsOwnWords)
{
    const struct {
        WriteFailure failure;
        std::string text;
    } cases[] = {
        {{WriteCause::ReadOnlyFile, 0}, "El archivo es de solo lectura."},
        {{WriteCause::PermissionDenied, EACCES},
         "No tiene permiso para escribir en esa carpeta o en ese archivo (permiso denegado)."},
        {{WriteCause::ReadOnlyMedium, EROFS}, "El disco o la unidad es de solo lectura."},
        {{WriteCause::DiskFull, ENOSPC}, "No queda espacio en el disco."},
        {{WriteCause::TooLarge, EFBIG}, "El archivo supera el tama\xF1o que el sistema permite."},
        {{WriteCause::FolderMissing, ENOENT}, "La carpeta no existe."},
        {{WriteCause::NotRegularFile, 0},
         "El destino no es un archivo normal (es una carpeta, un dispositivo o una tuber\xED"
         "a)."},
        {{WriteCause::NameTooLong, ENAMETOOLONG}, "El nombre o la ruta del archivo son demasiado largos."},
        {{WriteCause::InUse, EBUSY}, "Otro programa est\xE1 usando el archivo."},
        {{WriteCause::Other, 1234}, "Error del sistema 1234."},
        // A failure without any code is still a failure, never silence.
        {{WriteCause::Other, 0}, "No se sabe por qu\xE9."},
        {{WriteCause::None, 0}, "No se sabe por qu\xE9."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFailureText(c.failure), c.text) << static_cast<int>(c.failure.cause);
}

// Pairs of related codes share a cause, and a code the mapping does not list falls to Other.
// ReadOnlyFile is not produced from any code here.
TEST(WriteFailureTextTest, SystemErrorsAreSortedIntoCauses)
{
    const struct {
        int code;
        WriteCause cause;
    } cases[] = {
        {0, WriteCause::None},
        {EACCES, WriteCause::PermissionDenied},
        {EPERM, WriteCause::PermissionDenied},
        {EROFS, WriteCause::ReadOnlyMedium},
        {ENOSPC, WriteCause::DiskFull},
        {EDQUOT, WriteCause::DiskFull},
        {EFBIG, WriteCause::TooLarge},
        {ENOENT, WriteCause::FolderMissing},
        {ENOTDIR, WriteCause::FolderMissing},
        {EISDIR, WriteCause::NotRegularFile},
        {ENAMETOOLONG, WriteCause::NameTooLong},
        {EBUSY, WriteCause::InUse},
        {ETXTBSY, WriteCause::InUse},
        {EIO, WriteCause::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CauseOfSystemError(c.code), c.cause) << c.code;
}

// Real failed writes, each expected to report its cause through the WriteFailure it fills.
TEST(WriteFailureTextTest, AFailedWriteSaysWhy)
{
    TempFolder temp("zentrola-write-failure");
    const std::string readOnly = temp.Path("fijo.zolp");
    ASSERT_TRUE(WriteProgramFile(readOnly, {"B1 0 1"}));
    // Makes the existing file read-only, so writing over it must fail with ReadOnlyFile.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    // A folder named like a program file, so the target exists but is not a regular file.
    std::filesystem::create_directory(temp.Path("carpeta.zolp"));

    const struct {
        std::string path;
        WriteCause cause;
    } cases[] = {
        {temp.Path("no-existe/casa.zolp"), WriteCause::FolderMissing},
        {readOnly, WriteCause::ReadOnlyFile},
        {temp.Path("carpeta.zolp"), WriteCause::NotRegularFile},
        {temp.Path(std::string(300, 'a') + "/casa.zolp"), WriteCause::NameTooLong},
    };
    // Each write must both return false and fill in the cause for its path.
    for (const auto& c : cases) {
        WriteFailure failure;
        EXPECT_FALSE(WriteProgramText(c.path, {"B1 0 1\r\r"}, &failure)) << c.path;
        EXPECT_EQ(failure.cause, c.cause) << c.path;
    }
    // A successful write must leave the cause as None, so a stale cause is never shown.
    WriteFailure none;
    EXPECT_TRUE(WriteProgramText(temp.Path("nuevo.zolp"), {"B1 0 1\r\r"}, &none));
    EXPECT_EQ(none.cause, WriteCause::None);
}

} // namespace
