#include "cli/ControllerCommands.h"

#include "cli/CommandLine.h"
#include "cli/ControllerSession.h"
#include "cli/DocumentSteps.h"
#include "cli/Terminal.h"
#include "link/ReadBack.h"
#include "link/ControllerProxy.h"
#include "link/ControllerTexts.h"
#include "program/AtomicFile.h"
#include "program/Cp1252.h"
#include "program/FileStamp.h"
#include "program/FileTexts.h"
#include "program/ProgramFile.h"
#include "records/NewProgram.h"
#include "records/ProgramDocument.h"
#include "review/FindingsSummary.h"
#include "review/ProgramReview.h"
#include "review/ProgramDifferences.h"

namespace {

int Status(const Terminal& terminal)
{
    return terminal.AnyMessage() ? 1 : 0;
}

// A test takes the program as the tables hold it at that moment.
class DocumentSource : public ProgramSource {
public:
    explicit DocumentSource(const ProgramDocument& document) : document(document) {}
    ProgramLines CurrentProgram() override { return document.Collect(true); }

private:
    const ProgramDocument& document;
};

bool ReadController(ControllerSession& session, ProgramLines& lines)
{
    // A failure was told by the session's feedback, with its cause.
    const bool read = TheControllerProxy().ReadFromController(lines);
    session.EndExchange();
    return read;
}

// Reads the program back and prints every line in which it differs from
// what was written.
void VerifyWrite(ControllerSession& session, const ProgramLines& written, Terminal& terminal)
{
    ProgramLines read;
    if (!ReadController(session, read))
        return;
    const std::vector<LineDifference> differences = CompareReadBack(ExpectedReadBack(written), read);
    if (differences.empty())
        return;
    terminal.Message(
        "El controlador no guarda lo grabado (- grabado, + le\xED"
        "do):");
    for (const LineDifference& difference : differences)
        terminal.Message(std::string(1, difference.side) + " " + difference.line);
}

// The table whose rows a target names: its kind letter, in a table that
// has a "Probar" column.
int TestedTable(const ProgramDocument& document, const std::string& target)
{
    for (int table = 0; table < document.TableCount(); ++table) {
        const RecordKind& kind = document.Kind(table);
        if (kind.HasTestColumn() && target.size() > 1 && target[0] == kind.Letter())
            return table;
    }
    throw UsageError("no se puede probar " + target);
}

// The review's errors and warnings, as the editor's question lists them;
// false when they must stop the write (errors under --strict).
bool ReviewBeforeWrite(const ProgramDocument& document, bool strict, Terminal& terminal)
{
    const ProgramView program = ViewOf(document);
    const Findings findings = ReviewProgram(program);
    for (const std::string& line : WriteWarningLines(program, findings))
        terminal.Message(line);
    for (const Finding& finding : findings) {
        if (strict && finding.severity == Severity::Error) {
            terminal.Message("No se graba: el programa tiene errores (--strict).");
            return false;
        }
    }
    return true;
}

// The program whose labels the rows read keep: --labels, or else the
// output file when it exists. False (with the message) when that file
// exists but cannot be read.
bool LabelSource(const Invocation& invocation, ProgramLines& open, Terminal& terminal)
{
    const std::string& fileName = invocation.labels.empty() ? invocation.operands[0] : invocation.labels;
    if (invocation.labels.empty() && !StampOf(fileName).exists)
        return true;
    if (ReadProgramFile(fileName, open))
        return true;
    terminal.Message(kFileReadError);
    return false;
}

bool HasTarget(const ProgramDocument& document, int table, const std::string& target)
{
    for (const Row& row : document.Table(table)) {
        if (document.Kind(table).TestTarget(row) == target)
            return true;
    }
    return false;
}

} // namespace

int RunWrite(const Invocation& invocation)
{
    Terminal terminal;
    ProgramDocument document;
    if (!OpenProgramToSend(document, invocation.operands[0], terminal))
        return 1;
    if (!ReviewBeforeWrite(document, invocation.strict, terminal))
        return 1;
    const ProgramLines lines = document.Collect(true);

    ControllerSession session(invocation, terminal);
    session.Feedback().ExpectWrite(lines);
    const bool written = TheControllerProxy().WriteToController(lines);
    session.EndExchange();
    if (!written)
        return 1;
    if (invocation.verify)
        VerifyWrite(session, lines, terminal);
    return Status(terminal);
}

int RunRead(const Invocation& invocation)
{
    Terminal terminal;
    if (IsNotRegularFile(invocation.operands[0])) {
        terminal.Message(kNotRegularFileMessage);
        return 1;
    }
    ProgramLines open;
    if (!LabelSource(invocation, open, terminal))
        return 1;
    ProgramLines lines;
    {
        ControllerSession session(invocation, terminal);
        if (!ReadController(session, lines))
            return 1;
    }
    // The controller holds no label lines: rows that match a row of the
    // labels' program keep its labels, as in the editor; the others get
    // their table's default label.
    NewProgram program = ProgramFromController(lines, open);
    ProgramLines asRead = program.lines;
    const bool loadedWhole = !program.LostLines();
    ProgramDocument document;
    TakeProgram(document, std::move(program), terminal);
    if (loadedWhole && !document.Validate()) {
        SaveProgram(document, invocation.operands[0], terminal);
        return Status(terminal);
    }
    // A backup is never refused: the lines go to the file as the
    // controller gave them, once every line to mend has been named.
    PrintEveryFault(document, terminal);
    if (SaveLines(asRead, invocation.operands[0], terminal))
        terminal.Message(
            "Se guard\xF3 el programa tal como lo tiene el controlador; corrija las l\xEDneas indicadas "
            "antes de grabarlo.");
    return 1;
}

int RunTest(const Invocation& invocation)
{
    Terminal terminal;
    ProgramDocument document;
    const std::string target = Utf8ToCp1252(invocation.operands[1]);
    const int table = TestedTable(document, target);
    if (!OpenProgram(document, invocation.operands[0], terminal))
        return 1;
    const bool loadedWhole = !terminal.AnyMessage();
    if (!HasTarget(document, table, target)) {
        terminal.Message(target + " no est\xE1 en la " + document.Kind(table).Title());
        return 1;
    }
    // The test may write the whole program first: all of it is checked.
    if (!ValidateTable(document, table, terminal))
        return 1;
    if (!loadedWhole) {
        terminal.Message(kNothingSentText);
        return 1;
    }
    if (!ReadyToSend(document, terminal))
        return 1;

    DocumentSource source(document);
    ControllerSession session(invocation, terminal);
    session.SetProgramSource(&source);
    const ProgramLines current = document.Collect(true);
    if (invocation.noWrite) {
        TheControllerProxy().TakeKnownProgram(current);
    } else {
        // A new process does not know what the controller holds: it reads it
        // rather than erasing a program that is already there.
        ProgramLines held;
        if (!ReadController(session, held))
            return 1;
        if (CompareReadBack(ExpectedReadBack(current), held).empty())
            TheControllerProxy().TakeKnownProgram(current);
    }
    session.Feedback().ExpectWrite(current);
    const int tested = TheControllerProxy().TestLine(target);
    session.EndExchange();
    return tested == 0 ? Status(terminal) : 1;
}

int RunDiff(const Invocation& invocation)
{
    const int failed = 2;
    Terminal terminal;
    ProgramDocument document;
    if (!OpenProgram(document, invocation.operands[0], terminal))
        return failed;
    ProgramLines read;
    {
        ControllerSession session(invocation, terminal);
        if (!ReadController(session, read))
            return failed;
    }
    const std::vector<TableDifferences> differences = ProgramDifferences(document.Collect(true), read);
    Terminal out(stdout, false);
    for (const std::string& line : DifferencesText(differences, "el archivo"))
        out.Notice(line);
    FlushOutput(stdout);
    return differences.empty() ? 0 : 1;
}
