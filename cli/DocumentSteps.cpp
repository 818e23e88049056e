/*
 * Carries out the whole-program steps of the commands on a ProgramDocument and prints everything
 * on the Terminal. Loading goes from a file to a NewProgram, then through TakeProgram into the
 * document, which prints the load messages. Validation prints the first bad cell through
 * PrintFault, and saving must pass MayReplace before WriteLines. The Terminal keeps what was
 * printed, and later steps decide from it: NothingLost refuses the output after any message that
 * is not a warning, so it has to come after Open or Merge. Load messages about unsendable raw
 * codes are printed as warnings so that they do not stop it.
 */
#include "cli/DocumentSteps.h"

#include <algorithm>
#include <utility>

#include "cli/Terminal.h"
#include "link/ControllerTexts.h"
#include "program/AtomicFile.h"
#include "program/CellRules.h"
#include "program/Cp1252.h"
#include "program/FileTexts.h"
#include "program/ProgramFile.h"
#include "program/TextSplit.h"
#include "records/NewProgram.h"
#include "records/ProgramCheck.h"
#include "records/ProgramDocument.h"
#include "records/UnreadLines.h"
#include "records/RawIrRecords.h"
#include "records/SendCheck.h"

namespace {

void PrintMessages(const Messages& messages, Terminal& terminal)
{
    for (const std::string& message : messages)
        terminal.Message(message);
}

// Loading's messages; a row kept with a raw code that cannot be sent is a
// warning: nothing of the file was lost with it.
void PrintLoadMessages(const Messages& messages, const ProgramDocument& document, Terminal& terminal)
{
    // A load message becomes a warning only when it matches one of the document's bad raw code
    // messages exactly, text for text; every other load message stays a message.
    const Messages kept = BadRawCodeMessages(document);
    for (const std::string& message : messages) {
        if (std::find(kept.begin(), kept.end(), message) != kept.end())
            terminal.Warning(message);
        else
            terminal.Message(message);
    }
}

// These texts are already UTF-8, so they go through MessageUtf8, unlike the Windows-1252 messages
// printed by the other helpers.
void PrintUtf8Messages(const std::vector<std::string>& messages, Terminal& terminal)
{
    for (const std::string& message : messages)
        terminal.MessageUtf8(message);
}

void PrintFault(const ProgramDocument& document, int table, const CellFault& fault, Terminal& terminal)
{
    const RecordKind& kind = document.Kind(table);
    const std::vector<ColumnDef> columns = kind.Columns();
    // The header is the column's trimmed title when the index falls within the kind's columns,
    // otherwise the 1-based index: a fault at col 7 of a five-column table shows as "8".
    const std::string header = fault.col >= 0 && fault.col < static_cast<int>(columns.size())
                                   ? Trim(columns[static_cast<std::size_t>(fault.col)].header)
                                   : std::to_string(fault.col + 1);
    terminal.Message(fault.message);
    // The place is printed after the message, with the row counted from 1, so a fault at row 0
    // reads "fila 1".
    terminal.Message(CellPlace(kind.Title(), fault.row + 1, header));
}

// Save never replaces what is not a regular file, nor a read-only file.
bool MayReplace(const std::string& fileName, Terminal& terminal)
{
    // The non-regular check comes first, so such a path gets that message even when it is also
    // read-only.
    if (IsNotRegularFile(fileName)) {
        terminal.Message(kNotRegularFileMessage);
        return false;
    }
    if (IsReadOnlyFile(fileName)) {
        terminal.Message(kReadOnlyFileMessage);
        return false;
    }
    return true;
}

bool WriteLines(const ProgramLines& lines, const std::string& fileName, Terminal& terminal)
{
    WriteFailure failure;
    if (WriteProgramFile(fileName, lines, &failure))
        return true;
    // The file name arrives in the terminal's encoding and is converted so that it fits the
    // Windows-1252 message.
    terminal.Message(FileWriteErrorText(Utf8ToCp1252(fileName), failure));
    return false;
}

} // namespace

bool OpenProgram(ProgramDocument& document, const std::string& fileName, Terminal& terminal)
{
    NewProgram program;
    if (!ProgramFromFile(fileName, program)) {
        terminal.Message(kFileReadError);
        return false;
    }
    TakeProgram(document, std::move(program), terminal);
    return true;
}

bool NothingLost(const std::string& output, Terminal& terminal)
{
    // Warnings, such as the unsendable raw codes found while loading, do not count here; any other
    // message printed so far does.
    if (!terminal.AnyMessageButWarnings())
        return true;
    terminal.Message("No se escribe " + Utf8ToCp1252(output) +
                     ": le faltar\xED"
                     "an las l\xEDneas de arriba.");
    return false;
}

bool OpenProgramToSend(ProgramDocument& document, const std::string& fileName, Terminal& terminal)
{
    NewProgram program;
    if (!ProgramFromFile(fileName, program)) {
        terminal.Message(kFileReadError);
        return false;
    }
    TakeProgram(document, std::move(program), terminal);
    // Any message printed while loading refuses the send, and the check for unsendable raw codes
    // runs only after that.
    if (terminal.AnyMessage()) {
        terminal.Message(kNothingSentText);
        return false;
    }
    return ReadyToSend(document, terminal);
}

bool ReadyToSend(const ProgramDocument& document, Terminal& terminal)
{
    const Messages unsendable = UnsendableProgram(document);
    if (unsendable.empty())
        return true;
    PrintMessages(unsendable, terminal);
    terminal.Message(kNothingSentText);
    return false;
}

bool CheckProgram(const std::string& fileName, Terminal& terminal)
{
    std::string text;
    std::vector<std::string> unencodable;
    // Lines that cannot be encoded are collected separately and printed first, before the check's
    // own messages.
    if (!ReadProgramText(fileName, text, nullptr, &unencodable)) {
        terminal.Message(kFileReadError);
        return false;
    }
    const ProgramCheck check = CheckProgramText(text);
    // Drops the file's text before printing, because only the check's results are needed from here
    // on.
    text = std::string();
    PrintUtf8Messages(unencodable, terminal);
    PrintMessages(check.messages, terminal);
    PrintMessages(check.unread, terminal);
    PrintMessages(check.sharedNumbers, terminal);
    // Without a bad cell, the result is true only when none of the four lists printed anything.
    if (!check.fault)
        return unencodable.empty() && check.messages.empty() && check.unread.empty() && check.sharedNumbers.empty();
    // A fresh document supplies only the tables' kinds (titles and columns) for the fault's place;
    // none of the file's rows are loaded into it.
    const ProgramDocument kinds;
    PrintFault(kinds, check.fault->table, check.fault->fault, terminal);
    return false;
}

bool MergeProgram(ProgramDocument& document, const std::string& fileName, Terminal& terminal)
{
    ProgramLines lines;
    ProgramFileNotes notes;
    if (!ReadProgramFile(fileName, lines, notes)) {
        terminal.Message(kFileReadError);
        return false;
    }
    Messages messages;
    std::vector<Renumbered> renumbered;
    // Rows that were given new numbers during the merge are collected in renumbered, and each is
    // printed as a notice that names the file.
    document.MergeAll(lines, messages, &renumbered);
    PrintUtf8Messages(notes.unencodable, terminal);
    PrintLoadMessages(messages, document, terminal);
    for (const Renumbered& row : renumbered)
        terminal.NoticeUtf8(RenumberedText(row, fileName));
    PrintMessages(UnreadLineTexts(lines, UnreadLines(lines), notes.fileLines), terminal);
    // Returns true even when lines were rejected: NothingLost decides later whether the output may
    // still be written.
    return true;
}

void TakeProgram(ProgramDocument& document, NewProgram&& program, Terminal& terminal)
{
    // The previous tables are replaced as a whole. The messages print after the move so that
    // PrintLoadMessages checks the new document's raw codes.
    document = std::move(program.document);
    PrintUtf8Messages(program.unencodable, terminal);
    PrintLoadMessages(program.messages, document, terminal);
    PrintMessages(program.UnreadReport(), terminal);
}

bool ValidateProgram(const ProgramDocument& document, Terminal& terminal)
{
    const std::optional<DocumentFault> fault = document.Validate();
    if (!fault)
        return true;
    PrintFault(document, fault->table, fault->fault, terminal);
    return false;
}

bool ValidateTable(const ProgramDocument& document, int table, Terminal& terminal)
{
    const std::optional<CellFault> fault = FirstFault(document.Kind(table), document.Table(table));
    if (!fault)
        return true;
    PrintFault(document, table, *fault, terminal);
    return false;
}

void PrintEveryFault(const ProgramDocument& document, Terminal& terminal)
{
    for (int table = 0; table < document.TableCount(); ++table) {
        const RecordKind& kind = document.Kind(table);
        const Rows& rows = document.Table(table);
        for (const CellFault& fault : RowFaults(kind, rows)) {
            PrintFault(document, table, fault, terminal);
            // Each faulty row is printed again as its saved lines, leaving out any line that
            // begins with 'X'; empty lines are kept.
            for (const std::string& line : kind.Save({rows[static_cast<std::size_t>(fault.row)]}))
                if (line.empty() || line[0] != 'X')
                    terminal.Message(line);
        }
    }
}

bool SaveProgram(const ProgramDocument& document, const std::string& fileName, Terminal& terminal)
{
    if (!MayReplace(fileName, terminal))
        return false;
    // Shared-number warnings are printed as messages, so they set the exit status, and they appear
    // before the write is tried.
    PrintMessages(document.SharedNumberWarnings(), terminal);
    if (!WriteLines(document.Collect(false), fileName, terminal))
        return false;
    // Bad raw codes do not stop the save: after a successful write they are printed as warnings,
    // followed by one closing warning.
    const Messages badCodes = BadRawCodeMessages(document);
    for (const std::string& badCode : badCodes)
        terminal.Warning(badCode);
    if (!badCodes.empty())
        terminal.Warning(kSavedWithBadRawCodes);
    return true;
}

bool SaveLines(const ProgramLines& lines, const std::string& fileName, Terminal& terminal)
{
    // MayReplace runs first, so a refused file never reaches WriteLines.
    return MayReplace(fileName, terminal) && WriteLines(lines, fileName, terminal);
}
