#include "program/FileTexts.h"

const char* const kFileReadError = "Error leyendo el archivo";

const char* const kFileWriteError = "Error escribiendo el archivo";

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
