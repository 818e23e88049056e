#pragma once
// What the user is told about controller work, in Spanish (Windows-1252):
// why an operation failed and what the controller holds afterwards, the
// progress of a write, and the outcome of a finished operation.
#include <cstddef>
#include <optional>
#include <string>

#include "link/LinkFailure.h"

enum class ControllerOperation { Write, Read, Test, Learn };

// What a failed write left in the controller.
enum class ControllerContent {
    Untouched,       // the failure came before the erase: its program is as it was
    PerhapsNothing,  // the erase did not finish in time: the program may be gone
    Nothing,         // erased, no line written
    Incomplete,      // erased, part of the lines written
    WithoutWireless, // every line written, the wireless switch not
};

struct ControllerFailure {
    ControllerOperation operation = ControllerOperation::Learn;
    std::string original;            // the exception's own (English) text
    std::optional<LinkFailure> link; // set when no link could be made
    ControllerContent content = ControllerContent::Untouched;
    std::size_t linesWritten = 0; // of linesTotal, when content is Incomplete
    std::size_t linesTotal = 0;
    bool cancelled = false;  // the user stopped the operation at a safe point
    bool offerWrite = false; // writing the open program would mend it
    bool noKey = false;      // a learn waited for the remote's key in vain
};

// A write or a read that failed: "Error escribiendo el dispositivo",
// "Error leyendo el dispositivo" (zentrola-cli's last line; the heading of
// the editor's message).
extern const char* const kDeviceWriteError;
extern const char* const kDeviceReadError;

// Said after the reasons why a program was not written, when nothing was sent.
extern const char* const kNothingSentText;
// The start of the original text of a write stopped at a raw IR line it
// cannot send ("raw code: C3").
extern const char* const kUnsendableRawIrPrefix;

// One message for the failure: the cause in Spanish (after "Error escribiendo
// el dispositivo: " or "Error leyendo el dispositivo: " for a write or read),
// the original text on the second line, then what the controller holds now
// when a write damaged its program. A cancelled operation says only that,
// and for a write exactly what the controller holds ("las primeras 24 de 74
// líneas"); a refused test that the controller holds another program; a
// learn that no key reached "No llegó ninguna tecla".
std::string ControllerFailureMessage(const ControllerFailure& failure);

// What the editor asks after a failure that offers a write: after a failed
// or cancelled write "¿Grabar de nuevo el programa abierto en el
// controlador?"; after a refused test "¿Grabar el programa abierto en el
// controlador?".
extern const char* const kWriteAgainQuestion;
extern const char* const kWriteOpenQuestion;

// What the controller holds, exactly: "El controlador conserva el programa
// que tenía.", "El controlador quedó con las primeras 24 de 74 líneas del
// programa." (written of total lines when content is Incomplete).
std::string ControllerHoldsText(ControllerContent content, std::size_t written, std::size_t total);

// The lasting warning about a damaged program, or "" when there is none.
std::string ControllerContentWarning(ControllerContent content);

// "Grabando línea 12 de 264".
std::string WriteProgressText(std::size_t position, std::size_t total);

// "32 s", "2 min 5 s".
std::string DurationText(long long milliseconds);

// "1 línea", "264 líneas".
std::string LineCountText(std::size_t lines);

// "Programa grabado: 264 líneas en 32 s".
std::string WrittenStatusText(std::size_t lines, long long milliseconds);
// "Programa leído: 264 líneas en 5 s".
std::string ReadStatusText(std::size_t lines, long long milliseconds);
// "Probado N12 en 1 s"; when the program was written first,
// "Programa grabado (264 líneas) y probado N12 en 33 s".
std::string TestedStatusText(const std::string& target, std::optional<std::size_t> writtenLines,
                             long long milliseconds);
