/*
 * Builds the Windows-1252 Spanish texts shown for controller work: failure messages, what a
 * stopped write left in the controller, and status and progress lines. ControllerFailureMessage
 * picks one form per report, checked in this order: a cancel, a missing key, a test the
 * controller's other program refused, or a cause under the operation's heading. That cause comes
 * from the LinkFailure when there is one, otherwise from the exception text, followed by that text
 * and any content warning. The status and progress texts share DurationText and LineCountText.
 */
#include "link/ControllerTexts.h"

#include <cctype>

#include "link/LinkSettings.h"

const char* const kDeviceWriteError = "Error escribiendo el dispositivo";
const char* const kDeviceReadError = "Error leyendo el dispositivo";

// The literal is split after a hex escape because the letter that follows is itself a hex digit
// and would otherwise be read as part of the escape.
const char* const kNothingSentText =
    "No se envi\xF3 nada al controlador: conserva el programa que ten\xED"
    "a.";
const char* const kUnsendableRawIrPrefix = "raw code: ";

namespace {

// Program lines and answers quoted in a message are cut to this length.
const std::size_t kQuoteLength = 40;

std::string Quoted(const std::string& text)
{
    // Longer texts keep their first 40 characters plus "...": a 50-character line shows 40 of
    // them; the result is wrapped in the two quote bytes.
    const std::string shown = text.size() > kQuoteLength ? text.substr(0, kQuoteLength) + "..." : text;
    return "\xAB" + shown + "\xBB";
}

std::string PortName(const std::string& port)
{
    // With no port name known, a general phrase takes its place.
    return port.empty() ? std::string("del controlador") : port;
}

std::string LinkCause(const LinkFailure& link, const std::string& expected)
{
    switch (link.cause) {
    case LinkFailureCause::NoController:
        return "no hay ning\xFAn controlador conectado. Con\xE9"
               "ctelo por USB y vuelva a intentarlo.";
    case LinkFailureCause::PortBusy:
        return "el puerto " + PortName(link.port) + " est\xE1 ocupado por otro programa" +
               (link.holder.empty() ? std::string() : " (" + link.holder + ")") +
               ". Ci\xE9rrelo y vuelva a intentarlo.";
    case LinkFailureCause::NoPermission:
        return "no tiene permiso para usar el puerto " + PortName(link.port) +
               ". \xDAnase al grupo dialout y vuelva a iniciar la sesi\xF3n.";
    case LinkFailureCause::WrongIdentification:
        return "el dispositivo del puerto " + PortName(link.port) + " no es el controlador esperado: respondi\xF3 " +
               (link.answer.empty() ? std::string("sin identificarse") : Quoted(link.answer)) + " en lugar de " +
               Quoted(expected) + ".";
    case LinkFailureCause::NoAnswer:
        return "el dispositivo del puerto " + PortName(link.port) + " no responde.";
    case LinkFailureCause::PortUnusable:
        return "no se puede usar el puerto " + PortName(link.port) + ".";
    }
    return {};
}

// The cause of a failure after the link was made, from the exception's text.
std::string ExchangeCause(const std::string& original, ControllerContent content)
{
    // Must come before the general timeout case: a timeout while the program may be half erased
    // gets the erase message, giving the erase timeout in whole seconds.
    if (content == ControllerContent::PerhapsNothing && original == "timeout")
        return "el controlador no termin\xF3 de borrar en " + std::to_string(LinkTimeouts().eraseMs / 1000) + " seg.";
    const std::string refused = "error: ";
    // A text starting with "error: " is a refusal; the refused command is quoted without the
    // prefix.
    if (original.compare(0, refused.size(), refused) == 0)
        return "el controlador rechaz\xF3 la orden " + Quoted(original.substr(refused.size())) + ".";
    if (original == "timeout")
        return "el controlador dej\xF3 de responder.";
    const std::string unsendable = kUnsendableRawIrPrefix;
    // Matches the prefix ControllerProxy::SendRawIrLine puts on an unsendable raw IR line; the
    // quoted part is that line's first word.
    if (original.compare(0, unsendable.size(), unsendable) == 0)
        return "el c\xF3"
               "digo crudo de " +
               Quoted(original.substr(unsendable.size())) +
               " no tiene 1024 d\xEDgitos hexadecimales y no se puede enviar.";
    if (original == "read port error")
        return "se perdi\xF3 la conexi\xF3n con el controlador (\xBFse desconect\xF3 el cable?).";
    return "fall\xF3 la comunicaci\xF3n con el controlador.";
}

std::string Capitalised(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string Heading(ControllerOperation operation)
{
    switch (operation) {
    case ControllerOperation::Write:
        return std::string(kDeviceWriteError) + ": ";
    case ControllerOperation::Read:
        return std::string(kDeviceReadError) + ": ";
    case ControllerOperation::Test:
    case ControllerOperation::Learn:
        // Test and Learn get no heading, so their cause is capitalised to start the sentence.
        break;
    }
    return {};
}

std::string ContentText(const ControllerFailure& failure)
{
    if (failure.content == ControllerContent::Incomplete)
        return "El controlador qued\xF3 con un programa incompleto (" + std::to_string(failure.linesWritten) + " de " +
               LineCountText(failure.linesTotal) + "): vuelva a grabar.";
    return ControllerContentWarning(failure.content);
}

std::string CancelledHeading(ControllerOperation operation)
{
    switch (operation) {
    case ControllerOperation::Write:
        return "Grabaci\xF3n cancelada.";
    case ControllerOperation::Test:
        return "Prueba cancelada.";
    case ControllerOperation::Read:
        return "Lectura cancelada. El controlador y el programa abierto siguen como estaban.";
    case ControllerOperation::Learn:
        return "Aprendizaje cancelado.";
    }
    return {};
}

std::string CancelledMessage(const ControllerFailure& failure)
{
    std::string message = CancelledHeading(failure.operation);
    // Only a write says what the controller now holds; other operations change nothing in it.
    if (failure.operation == ControllerOperation::Write)
        message += "\n" + ControllerHoldsText(failure.content, failure.linesWritten, failure.linesTotal);
    return message;
}

} // namespace

std::string ControllerHoldsText(ControllerContent content, std::size_t written, std::size_t total)
{
    switch (content) {
    case ControllerContent::Untouched:
        return "El controlador conserva el programa que ten\xED"
               "a.";
    case ControllerContent::PerhapsNothing:
        return "El controlador puede haber quedado sin programa.";
    case ControllerContent::Nothing:
        return "El controlador qued\xF3 sin programa.";
    case ControllerContent::Incomplete:
        return "El controlador qued\xF3 con las primeras " + std::to_string(written) + " de " + LineCountText(total) +
               " del programa.";
    case ControllerContent::WithoutWireless:
        return "El controlador qued\xF3 sin habilitar WIFI.";
    }
    return {};
}

const char* const kWriteAgainQuestion = "\xBFGrabar de nuevo el programa abierto en el controlador?";
const char* const kWriteOpenQuestion = "\xBFGrabar el programa abierto en el controlador?";

std::string ControllerFailureMessage(const ControllerFailure& failure)
{
    if (failure.cancelled)
        return CancelledMessage(failure);
    if (failure.noKey)
        return "No lleg\xF3 ninguna tecla.";
    // A test refused although the program was written: the controller's
    // program is not the open one.
    if (failure.operation == ControllerOperation::Test && failure.offerWrite)
        return "El controlador tiene otro programa: no conoce lo que se quiso probar (" +
               Quoted(failure.original.substr(failure.original.rfind(' ') + 1)) + ").\n" + failure.original;

    // A LinkFailure, present only when the link could not be made, takes precedence over the text
    // of the exception.
    const std::string cause = failure.link ? LinkCause(*failure.link, kExpectedIdentification)
                                           : ExchangeCause(failure.original, failure.content);
    const std::string heading = Heading(failure.operation);
    std::string message = heading.empty() ? Capitalised(cause) : heading + cause;
    message += "\n" + failure.original;
    const std::string content = ContentText(failure);
    if (!content.empty())
        message += "\n" + content;
    return message;
}

std::string ControllerContentWarning(ControllerContent content)
{
    switch (content) {
    case ControllerContent::Untouched:
        return {};
    case ControllerContent::PerhapsNothing:
        return "El controlador puede haber quedado sin programa: vuelva a grabar.";
    case ControllerContent::Nothing:
        return "El controlador qued\xF3 sin programa: vuelva a grabar.";
    case ControllerContent::Incomplete:
        return "El controlador qued\xF3 con un programa incompleto: vuelva a grabar.";
    case ControllerContent::WithoutWireless:
        return "El controlador qued\xF3 sin habilitar WIFI: vuelva a grabar.";
    }
    return {};
}

std::string WriteProgressText(std::size_t position, std::size_t total)
{
    return "Grabando l\xEDnea " + std::to_string(position) + " de " + std::to_string(total);
}

std::string DurationText(long long milliseconds)
{
    // Rounded to the nearest second: 1499 ms gives 1 s, 1500 ms gives 2 s, and 65000 ms gives 1
    // min 5 s.
    const long long seconds = (milliseconds + 500) / 1000;
    if (seconds < 60)
        return std::to_string(seconds) + " s";
    return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
}

std::string LineCountText(std::size_t lines)
{
    // The singular only for exactly one line; zero uses the plural.
    return std::to_string(lines) + (lines == 1 ? " l\xEDnea" : " l\xEDneas");
}

std::string WrittenStatusText(std::size_t lines, long long milliseconds)
{
    return "Programa grabado: " + LineCountText(lines) + " en " + DurationText(milliseconds);
}

std::string ReadStatusText(std::size_t lines, long long milliseconds)
{
    return "Programa le\xED"
           "do: " +
           LineCountText(lines) + " en " + DurationText(milliseconds);
}

std::string TestedStatusText(const std::string& target, std::optional<std::size_t> writtenLines, long long milliseconds)
{
    const std::string tested = "probado " + target + " en " + DurationText(milliseconds);
    // Without a write the sentence starts with the test; after one, with the count of lines
    // written.
    if (!writtenLines)
        return Capitalised(tested);
    return "Programa grabado (" + LineCountText(*writtenLines) + ") y " + tested;
}
