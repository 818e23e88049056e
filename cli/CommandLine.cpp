/*
 * Turns the arguments of zentrola-cli into an Invocation without running anything. The first
 * argument is help, --version, or a command name looked up in kCommands, whose row decides the
 * operands it needs and the options it accepts. Each further argument is either an option, checked
 * against that row, or an operand; every breach throws UsageError with a Spanish message, and text
 * from the user is passed through Utf8ToCp1252. UsageText holds the matching help, also in CP1252.
 */
#include "cli/CommandLine.h"

#include "cli/ControllerCommands.h"
#include "cli/FileCommands.h"
#include "cli/IrCodeCommands.h"
#include "cli/LibraryCommands.h"
#include "cli/LearnCommand.h"
#include "cli/PortsCommand.h"
#include "cli/ReviewCommand.h"
#include "irformats/SourceFormat.h"
#include "program/Cp1252.h"

namespace {

// Second column: operands required. Going by the checks, write alone takes --verify, import alone
// --format, --repair-nec and extra operands, library alone any number of operands beyond one, and
// the rows with true in the third column take --port and --trace.
const CommandShape kCommands[] = {
    {"check", 1, false, false, false, RunCheck},
    {"review", 1, false, false, false, RunReview},
    {"normalize", 2, false, false, false, RunNormalize},
    {"merge", 3, false, false, false, RunMerge},
    {"import", 3, false, false, true, RunImport},
    {"export", 2, false, false, false, RunExport},
    {"write", 1, true, true, false, RunWrite},
    {"read", 1, true, false, false, RunRead},
    {"test", 2, true, false, false, RunTest},
    {"diff", 1, true, false, false, RunDiff},
    {"learn", 3, true, false, false, RunLearn},
    {"ports", 0, false, false, false, RunPorts},
    {"library", 1, true, false, false, RunLibrary, true},
};

// An option that only one command takes.
void RequireCommand(const CommandShape& shape, const char* command, const std::string& option)
{
    // Names are compared, so only the one named command passes: --labels given to write throws
    // "write no admite --labels".
    if (std::string(shape.name) != command)
        throw UsageError(std::string(shape.name) + " no admite " + option);
}

bool IsHelp(const std::string& argument)
{
    // The bare word help counts only as the first argument; later only --help and -h are taken, so
    // in "check help" help is an operand.
    return argument == "--help" || argument == "-h" || argument == "help";
}

void RequireControllerCommand(const CommandShape& shape, const std::string& option)
{
    if (!shape.controller)
        throw UsageError(std::string(shape.name) + " no admite " + option);
}

// The option `name` alone ("--port DEV") or joined to its value ("--port=DEV").
bool IsValuedOption(const std::string& argument, const std::string& name)
{
    // The prefix must include "=", so --portx is not --port; an argument shorter than the prefix
    // simply fails the compare.
    return argument == name || argument.compare(0, name.size() + 1, name + "=") == 0;
}

// The value of the valued option at arguments[i], never empty; i moves past
// a value given as the next argument.
std::string OptionValue(const std::vector<std::string>& arguments, std::size_t& i, const std::string& name,
                        const std::string& missing)
{
    std::string value;
    // The next argument is taken whatever it looks like: "--port --trace" makes the port
    // "--trace".
    if (arguments[i] == name) {
        if (i + 1 >= arguments.size())
            throw UsageError(missing);
        value = arguments[++i];
    } else {
        value = arguments[i].substr(name.size() + 1);
    }
    // Both "--port=" and an empty next argument throw the missing message.
    if (value.empty())
        throw UsageError(missing);
    return value;
}

} // namespace

const CommandShape* FindCommand(const std::string& name)
{
    // Linear search of the 13 rows; no match gives nullptr.
    for (const CommandShape& shape : kCommands) {
        if (name == shape.name)
            return &shape;
    }
    return nullptr;
}

Invocation ParseCommandLine(const std::vector<std::string>& arguments)
{
    Invocation invocation;
    // No arguments at all is a usage error, not help.
    if (arguments.empty())
        throw UsageError("falta la orden");
    // Help and --version are seen only here, before any other argument is checked.
    if (IsHelp(arguments[0])) {
        invocation.help = true;
        return invocation;
    }
    if (arguments[0] == "--version") {
        invocation.version = true;
        return invocation;
    }
    const CommandShape* shape = FindCommand(arguments[0]);
    if (!shape)
        throw UsageError("orden desconocida: " + Utf8ToCp1252(arguments[0]));
    invocation.command = shape->name;

    bool portGiven = false;
    bool onlyOperands = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--" every argument, even --help, is an operand.
        if (onlyOperands) {
            invocation.operands.push_back(argument);
        } else if (argument == "--") {
            onlyOperands = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after --help, so a bad option still throws, but the operand count is
            // no longer enforced.
            invocation.help = true;
        } else if (IsValuedOption(argument, "--port")) {
            RequireControllerCommand(*shape, "--port");
            // A second --port throws, while repeating --trace, --verify, --no-write or --strict
            // just sets the flag again.
            if (portGiven)
                throw UsageError("--port repetido");
            invocation.port = OptionValue(arguments, i, "--port", "--port necesita un dispositivo");
            portGiven = true;
        } else if (argument == "--trace") {
            RequireControllerCommand(*shape, "--trace");
            invocation.trace = true;
        } else if (argument == "--verify") {
            if (!shape->verifies)
                throw UsageError(std::string(shape->name) + " no admite --verify");
            invocation.verify = true;
        } else if (IsValuedOption(argument, "--format")) {
            if (!shape->imports)
                throw UsageError(std::string(shape->name) + " no admite --format");
            // OptionValue never returns empty, so a second --format always throws.
            if (!invocation.format.empty())
                throw UsageError("--format repetido");
            invocation.format = OptionValue(arguments, i, "--format", "--format necesita un nombre de formato");
            // The format name is checked here, before any file is read.
            if (!IsSourceFormatName(invocation.format))
                throw UsageError("formato desconocido: " + Utf8ToCp1252(invocation.format));
        } else if (IsValuedOption(argument, "--labels")) {
            RequireCommand(*shape, "read", "--labels");
            if (!invocation.labels.empty())
                throw UsageError("--labels repetido");
            invocation.labels = OptionValue(arguments, i, "--labels", "--labels necesita un archivo");
        } else if (argument == "--no-write") {
            RequireCommand(*shape, "test", "--no-write");
            invocation.noWrite = true;
        } else if (argument == "--strict") {
            RequireCommand(*shape, "write", "--strict");
            invocation.strict = true;
        } else if (argument == "--repair-nec") {
            if (!shape->imports)
                throw UsageError(std::string(shape->name) + " no admite --repair-nec");
            invocation.repairNec = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            throw UsageError("opci\xF3n desconocida: " + Utf8ToCp1252(argument));
        } else {
            invocation.operands.push_back(argument);
        }
    }
    const std::size_t given = invocation.operands.size();
    // Too few operands always fails; too many only where the row allows neither imports nor
    // variadic. "merge a b" gives 2 of 3: "merge: faltan argumentos".
    if (!invocation.help &&
        (given < shape->operands || (given > shape->operands && !shape->imports && !shape->variadic))) {
        throw UsageError(std::string(shape->name) +
                         (given < shape->operands ? ": faltan argumentos" : ": sobran argumentos"));
    }
    return invocation;
}

std::string UsageText()
{
    // Strings break after each \xF3 because a hex escape would swallow the following hex letters:
    // "\xF3digos" would read \xF3d as one escape.
    return "uso: zentrola-cli ORDEN ARGUMENTOS...\n"
           "  check ARCHIVO                 comprueba un programa como al guardarlo\n"
           "  review ARCHIVO                revisa el programa entero (errores, avisos, notas)\n"
           "  normalize ARCHIVO SALIDA      lo guarda en SALIDA como lo guarda el editor\n"
           "  merge ARCHIVO OTRO SALIDA     mezcla los comandos de OTRO y guarda en SALIDA\n"
           "  import ARCHIVO ORIGEN... SALIDA\n"
           "                                agrega los c\xF3"
           "digos NEC de ORIGEN y guarda en SALIDA\n"
           "  export ARCHIVO SALIDA.ir      escribe los c\xF3"
           "digos NEC en un archivo .ir de Flipper\n"
           "  write ARCHIVO [--verify] [--strict]\n"
           "                                graba el programa en el controlador; antes muestra los\n"
           "                                errores y avisos de la revisi\xF3n (--strict: un error lo impide)\n"
           "  read SALIDA [--labels ARCHIVO]\n"
           "                                recupera el programa del controlador; las filas conservan\n"
           "                                las etiquetas de SALIDA si existe (o de ARCHIVO)\n"
           "  test ARCHIVO ITEM [--no-write]\n"
           "                                prueba un item (por ejemplo N12); graba el programa antes\n"
           "                                solo si el controlador tiene otro (--no-write: nunca)\n"
           "  diff ARCHIVO                  compara el programa con el del controlador, tabla por tabla\n"
           "                                (estado 0 iguales, 1 distintos, 2 fallo)\n"
           "  learn ARCHIVO ITEM SALIDA     aprende el c\xF3"
           "digo de un item (N12, A3 o C5) y guarda en SALIDA\n"
           "  ports                         lista los puertos serie\n"
           "  library index CARPETA...      agrega a la biblioteca de c\xF3"
           "digos los remotos de esas carpetas\n"
           "  library search PALABRAS...    busca remotos: ID, descripci\xF3n y n\xFAmero de c\xF3"
           "digos\n"
           "  library show ID               las se\xF1"
           "ales de un remoto con sus c\xF3"
           "digos\n"
           "  library add ARCHIVO ID... SALIDA\n"
           "                                agrega los c\xF3"
           "digos de esos remotos y guarda en SALIDA\n"
           "  library try ARCHIVO SALIDA FUNCI\xD3N [PALABRAS...]\n"
           "                                prueba en el equipo los c\xF3"
           "digos de FUNCI\xD3N hasta que uno funcione\n"
           "Opciones de write, read, test, diff, learn y library try:\n"
           "  --port DISPOSITIVO            usa ese dispositivo en lugar de buscar el puerto\n"
           "  --trace                       muestra cada byte intercambiado con el controlador\n"
           "Opciones de import:\n"
           "  --format NOMBRE               lee los ORIGEN en ese formato: flipper, lirc, pronto,\n"
           "                                irdb, keymap, sendir, broadlink o tasmota\n"
           "  --repair-nec                  corrige a NEC est\xE1ndar los c\xF3"
           "digos sin comando invertido\n"
           "  --version                     muestra la versi\xF3n y la revisi\xF3n de las fuentes\n"
           "Estado de salida: 0 sin errores, 1 con errores, 2 argumentos incorrectos.\n";
}
