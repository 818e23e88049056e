#include "program/FileTexts.h"

const char* const kFileReadError = "Error leyendo el archivo";

const char* const kFileWriteError = "Error escribiendo el archivo";

const char* const kSaveFailedLead = "No se pudo guardar el archivo";

const char* const kSaveElsewhereHint = "Puede guardarlo con otro nombre o en otra carpeta con \"Guardar como\".";

std::string FileWriteErrorText(const std::string& shownName, const WriteFailure& failure)
{
    return std::string(kFileWriteError) + " " + shownName + ": " + WriteFailureText(failure);
}

std::string WriteFailureText(const WriteFailure& failure)
{
    switch (failure.cause) {
    case WriteCause::ReadOnlyFile:
        return "El archivo es de solo lectura.";
    case WriteCause::PermissionDenied:
        return "No tiene permiso para escribir en esa carpeta o en ese archivo (permiso denegado).";
    case WriteCause::ReadOnlyMedium:
        return "El disco o la unidad es de solo lectura.";
    case WriteCause::DiskFull:
        return "No queda espacio en el disco.";
    case WriteCause::TooLarge:
        return "El archivo supera el tama\xF1o que el sistema permite.";
    case WriteCause::FolderMissing:
        return "La carpeta no existe.";
    case WriteCause::NotRegularFile:
        return "El destino no es un archivo normal (es una carpeta, un dispositivo o una tuber\xED"
               "a).";
    case WriteCause::NameTooLong:
        return "El nombre o la ruta del archivo son demasiado largos.";
    case WriteCause::InUse:
        return "Otro programa est\xE1 usando el archivo.";
    case WriteCause::Other:
        if (failure.systemCode != 0)
            return "Error del sistema " + std::to_string(failure.systemCode) + ".";
        break;
    case WriteCause::None:
        break;
    }
    return "No se sabe por qu\xE9.";
}

const char* const kReadOnlyFileMessage =
    "El archivo es de solo lectura y no se reemplaza.\nUse \"Guardar como\" para guardarlo con otro nombre.";

const char* const kNotRegularFileMessage =
    "El destino no es un archivo normal (es una carpeta, un dispositivo o una tuber\xED"
    "a) y no se reemplaza.";

const char* const kConvertedFromUtf8 =
    "El archivo estaba escrito en UTF-8: se ley\xF3 como UTF-8 y se convirti\xF3 a Windows-1252.";

const char* const kBadLinesHeading = "Estas l\xEDneas tienen errores de sintaxis y no se cargaron:";

std::string NumberedLineText(std::size_t number, const std::string& line)
{
    return "l\xEDnea " + std::to_string(number) + ": " + line;
}
