#pragma once
// What the user is told about program files, in Spanish (Windows-1252): the
// editor and zentrola-cli show the same texts.
#include <cstddef>
#include <string>

#include "program/WriteFailure.h"

// A program file that cannot be read: "Error leyendo el archivo".
extern const char* const kFileReadError;

// A file that could not be written whole: "Error escribiendo el archivo".
extern const char* const kFileWriteError;

// A file that was not written, named, and why: "Error escribiendo el archivo
// NAME: " and WriteFailureText. The name is Windows-1252, as shown.
std::string FileWriteErrorText(const std::string& shownName, const WriteFailure& failure);

// A save that failed: this line, the file's name on a line of its own, why
// (WriteFailureText) and the way out (kSaveElsewhereHint).
extern const char* const kSaveFailedLead;

// Why a file was not written, as one sentence: "El archivo es de solo
// lectura.", "No queda espacio en el disco.", "Error del sistema 1234." ...
std::string WriteFailureText(const WriteFailure& failure);

// Offered below a failed save: the program can still be kept elsewhere.
extern const char* const kSaveElsewhereHint;

// Shown instead of writing when the file to replace may not be written (a
// save never replaces such a file; the user can save under another name).
extern const char* const kReadOnlyFileMessage;

// Shown instead of writing when the name given for a file is a device, a
// FIFO or a folder, which a save never replaces.
extern const char* const kNotRegularFileMessage;

// A file written in UTF-8 was read as such and converted.
extern const char* const kConvertedFromUtf8;

// Above the list of lines a load could not read.
extern const char* const kBadLinesHeading;

// One line of that list: "línea 12: <line>".
std::string NumberedLineText(std::size_t number, const std::string& line);
