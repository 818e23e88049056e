#include "cli/LibraryCommands.h"

#include <cstdio>

#include "cli/CommandLine.h"
#include "cli/DocumentSteps.h"
#include "cli/IrCodeCommands.h"
#include "cli/LibraryTry.h"
#include "cli/Terminal.h"
#include "irformats/NecFrame.h"
#include "library/CodeLibrary.h"
#include "library/LibraryCodes.h"
#include "library/LibraryErrors.h"
#include "program/Cp1252.h"
#include "program/ShownText.h"
#include "records/ProgramDocument.h"

namespace {

using Operands = std::vector<std::string>;

// Results go to stdout, one per line, as UTF-8.
void PrintLine(const std::string& cp1252)
{
    const std::string line = Cp1252ToUtf8(WithControlsShown(cp1252)) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
}

std::string Joined(Operands::const_iterator first, Operands::const_iterator last)
{
    std::string words;
    for (auto word = first; word != last; ++word)
        words += (words.empty() ? "" : " ") + Utf8ToCp1252(*word);
    return words;
}

CodeLibrary UserLibrary()
{
    return CodeLibrary(UserLibraryIndexFile(), InstalledStarterLibrary());
}

std::string CodeCountText(std::size_t codes)
{
    return std::to_string(codes) + (codes == 1 ? " c\xF3"
                                                 "digo NEC"
                                               : " c\xF3"
                                                 "digos NEC");
}

int Index(const Operands& folders, Terminal& terminal)
{
    CodeLibrary library = UserLibrary();
    if (library.IndexFile().empty()) {
        terminal.Message("No se encuentra la carpeta de datos del usuario para guardar la biblioteca");
        return 1;
    }
    const std::vector<FolderIndexing> results = library.AddFolders(folders);
    for (const FolderIndexing& result : results) {
        const std::string folder = Utf8ToCp1252(result.folder);
        if (!result.error.empty()) {
            terminal.Message("No indexado: " + result.error);
            continue;
        }
        for (const FailedFile& failure : result.failures)
            terminal.Message("No indexado: " + folder + "/" + Utf8ToCp1252(failure.path) + ": " + failure.reason);
        std::size_t codes = 0;
        for (const LibraryRemote& remote : result.remotes)
            codes += remote.signals.size();
        terminal.Notice(folder + ": " + std::to_string(result.remotes.size()) + " remotos con " + CodeCountText(codes) +
                        "; " + std::to_string(result.withoutNec) +
                        " archivos sin c\xF3"
                        "digos NEC; " +
                        std::to_string(result.failures.size()) + " archivos fallidos");
    }
    const LibraryIndex& index = library.Index();
    terminal.Notice("La biblioteca tiene " + std::to_string(index.remotes.size()) + " remotos con " +
                    CodeCountText(index.CodeCount()));
    return terminal.AnyMessage() ? 1 : 0;
}

int Search(const Operands& words, Terminal& terminal)
{
    CodeLibrary library = UserLibrary();
    const std::string query = Joined(words.begin(), words.end());
    const std::vector<std::size_t> ids = library.Search().Find(query);
    for (const std::size_t id : ids) {
        const LibraryRemote& remote = *library.Index().Find(id);
        PrintLine(std::to_string(id) + "\t" + remote.Description() + "\t" + std::to_string(remote.signals.size()));
    }
    if (ids.empty())
        terminal.Message("Ning\xFAn remoto de la biblioteca coincide con \xAB" + query + "\xBB");
    return terminal.AnyMessage() ? 1 : 0;
}

// The remote IDs named, or none (with a message) when one names no remote.
std::vector<std::size_t> RemoteIds(const LibraryIndex& index, Operands::const_iterator first,
                                   Operands::const_iterator last, Terminal& terminal)
{
    std::vector<std::size_t> ids;
    for (auto text = first; text != last; ++text) {
        const bool digits =
            !text->empty() && text->size() < 10 && text->find_first_not_of("0123456789") == std::string::npos;
        const std::size_t id = digits ? std::stoul(*text) : 0;
        if (!index.Find(id)) {
            terminal.Message("No hay ning\xFAn remoto con el ID " + Utf8ToCp1252(*text) +
                             " en la biblioteca (library search lo muestra)");
            return {};
        }
        ids.push_back(id);
    }
    return ids;
}

int Show(const Operands& operands, Terminal& terminal)
{
    CodeLibrary library = UserLibrary();
    const std::vector<std::size_t> ids = RemoteIds(library.Index(), operands.begin(), operands.end(), terminal);
    if (ids.empty())
        return 1;
    for (const LibrarySignal& signal : library.Index().Find(ids.front())->signals)
        PrintLine(signal.name + "\t" + NecHexText(signal.code));
    return 0;
}

int Add(const Operands& operands, Terminal& terminal)
{
    ProgramDocument document;
    if (!OpenProgram(document, operands.front(), terminal))
        return 1;
    CodeLibrary library = UserLibrary();
    const std::vector<std::size_t> ids = RemoteIds(library.Index(), operands.begin() + 1, operands.end() - 1, terminal);
    if (ids.empty())
        return 1;
    return ImportAndSave(document, ReadingsOfRemotes(library.Index(), ids), {}, operands.back(), terminal);
}

struct Subcommand {
    const char* name;
    std::size_t least, most; // operands after the name
};

const Subcommand kSubcommands[] = {
    {"index", 1, SIZE_MAX}, {"search", 0, SIZE_MAX}, {"show", 1, 1}, {"add", 3, SIZE_MAX}, {"try", 3, SIZE_MAX}};

} // namespace

int RunLibrary(const Invocation& invocation)
{
    const std::string what = invocation.operands.front();
    const Operands operands(invocation.operands.begin() + 1, invocation.operands.end());
    const Subcommand* shape = nullptr;
    for (const Subcommand& subcommand : kSubcommands)
        if (what == subcommand.name)
            shape = &subcommand;
    if (!shape)
        throw UsageError("library: orden desconocida: " + Utf8ToCp1252(what));
    if (operands.size() < shape->least || operands.size() > shape->most)
        throw UsageError("library " + what +
                         (operands.size() < shape->least ? ": faltan argumentos" : ": sobran argumentos"));
    if (what != "try" && (!invocation.port.empty() || invocation.trace))
        throw UsageError("library " + what + " no admite --port ni --trace");
    Terminal terminal;
    try {
        if (what == "index")
            return Index(operands, terminal);
        if (what == "search")
            return Search(operands, terminal);
        if (what == "show")
            return Show(operands, terminal);
        if (what == "add")
            return Add(operands, terminal);
        return RunLibraryTry(invocation, operands, terminal);
    } catch (const LibraryFileError& error) {
        terminal.Message(error.what());
        return 1;
    }
}
