/*
 * Imports NEC codes from source files into a program's NEC table, and exports that table's codes
 * as the text FlipperIrText builds. RunImport opens the program, reads each source and hands them
 * to ImportAndSave. ImportAndSave plans the import against the table whose kind letter is 'N',
 * prints the plan's refusals and warnings, applies the plan and saves through the document steps.
 * RunExport collects the codes to export and writes them through an AtomicFile. Both return 1 when
 * a step fails or any message was printed.
 */
#include "cli/IrCodeCommands.h"

#include "cli/CommandLine.h"
#include "cli/DocumentSteps.h"
#include "cli/Terminal.h"
#include "irimport/CodeImport.h"
#include "irimport/FlipperExport.h"
#include "irformats/SourceFormat.h"
#include "program/AtomicFile.h"
#include "program/Cp1252.h"
#include "program/FileTexts.h"
#include "records/ProgramDocument.h"

namespace {

int NecTable(const ProgramDocument& document)
{
    for (int t = 0; t < document.TableCount(); ++t)
        if (document.Kind(t).Letter() == 'N')
            return t;
    return -1;
}

// File names come from the command line in the terminal's encoding.
std::string ShownName(const std::string& path)
{
    return Utf8ToCp1252(path);
}

} // namespace

int RunImport(const Invocation& invocation)
{
    Terminal terminal;
    const auto& operands = invocation.operands;
    ProgramDocument document;
    // The first operand is the program and the last is the output. NothingLost runs before any
    // source is read, so lines lost from the program stop the import.
    if (!OpenProgram(document, operands.front(), terminal) || !NothingLost(operands.back(), terminal))
        return 1;
    std::vector<SourceReading> sources;
    // Every operand between the first and the last is a source: with program, src1, src2, out, i
    // takes 1 and 2; with only program and out, no source is read.
    for (std::size_t i = 1; i + 1 < operands.size(); ++i)
        sources.push_back(ReadSource(operands[i], invocation.format));
    return ImportAndSave(document, sources, {invocation.repairNec}, operands.back(), terminal);
}

int ImportAndSave(ProgramDocument& document, const std::vector<SourceReading>& sources, const ImportOptions& options,
                  const std::string& output, Terminal& terminal)
{
    const int nec = NecTable(document);
    const ImportPlan plan = PlanImport(document.Table(nec), sources, options);
    for (const std::string& line : RefusalLines(plan))
        terminal.Message(line);
    for (const std::string& line : WarningLines(plan)) {
        // Warning lines that start with "Aviso" are printed as messages and so make the exit
        // status 1; the rest are printed as notices.
        if (line.rfind("Aviso", 0) == 0)
            terminal.Message(line);
        else
            terminal.Notice(line);
    }
    // When the plan holds no code, nothing is applied and the output file is not written.
    if (plan.codes.empty()) {
        terminal.Message(
            "Ning\xFAn c\xF3"
            "digo importado: no se escribe " +
            ShownName(output));
        return 1;
    }
    ApplyImport(plan, document.Table(nec));
    if (!ValidateProgram(document, terminal) || !SaveProgram(document, output, terminal))
        return 1;
    const std::size_t count = plan.codes.size();
    // The summary names the codes' second cells: a single code gives "(N" followed by that cell,
    // and several codes give "(N" first " a N" last.
    terminal.Notice((count == 1 ? "Importado 1 c\xF3"
                                  "digo NEC (N" +
                                      plan.codes.front().row[1]
                                : "Importados " + std::to_string(count) +
                                      " c\xF3"
                                      "digos NEC (N" +
                                      plan.codes.front().row[1] + " a N" + plan.codes.back().row[1]) +
                    ") en " + ShownName(output));
    return terminal.AnyMessage() ? 1 : 0;
}

int RunExport(const Invocation& invocation)
{
    Terminal terminal;
    ProgramDocument document;
    if (!OpenProgram(document, invocation.operands[0], terminal))
        return 1;
    Messages skipped;
    const std::vector<ExportedCode> codes = CodesToExport(document, skipped);
    for (const std::string& message : skipped)
        terminal.Message(message);
    if (codes.empty()) {
        terminal.Message(
            "Ning\xFAn c\xF3"
            "digo NEC para exportar: no se escribe " +
            ShownName(invocation.operands[1]));
        return 1;
    }
    // The empty check comes before the file check, so an export with no codes reports that even
    // when the output path is not a regular file.
    if (IsNotRegularFile(invocation.operands[1])) {
        terminal.Message(kNotRegularFileMessage);
        return 1;
    }
    AtomicFile file(invocation.operands[1]);
    // Commit is reached only after the open and the write succeed; whichever step fails, the
    // AtomicFile's failure is reported under the output's name.
    if (!file.IsOpen() || !file.Write(FlipperIrText(codes)) || !file.Commit()) {
        terminal.Message(FileWriteErrorText(ShownName(invocation.operands[1]), file.Failure()));
        return 1;
    }
    terminal.Notice("Exportados " + std::to_string(codes.size()) +
                    " c\xF3"
                    "digos NEC a " +
                    ShownName(invocation.operands[1]));
    return terminal.AnyMessage() ? 1 : 0;
}
