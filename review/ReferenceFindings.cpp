#include "review/MacroSteps.h"
#include "review/ReviewChecks.h"

namespace {

const int kMacroStepsColumn = 2;
const int kButtonMacrosColumn = 3;

std::string TableTitle(const ProgramView& program, char kind)
{
    const int table = TableOfKind(program, kind);
    return table >= 0 ? program[table].kind->Title() : std::string(1, kind);
}

void FindStepFaults(const ProgramView& program, const ProgramReferences& references, int table, Findings& findings)
{
    const Rows& rows = *program[table].rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        for (const MacroStep& step : references.StepsOfMacro(row)) {
            const char kind = ReferencedKind(step.letter);
            if (step.letter == 0)
                findings.push_back({Severity::Warning, table, row, kMacroStepsColumn,
                                    "\xAB" + step.text +
                                        "\xBB no va detr\xE1s de una letra de paso (N, C, S, D, "
                                        "I, P): el controlador no sabr\xE1 qu\xE9 hacer con ese n\xFAmero. "
                                        "Escriba la letra o b\xF3rrelo."});
            else if (kind && step.number.empty())
                findings.push_back({Severity::Error, table, row, kMacroStepsColumn,
                                    "El paso " + step.text +
                                        " no dice qu\xE9 comando usa. Escriba el "
                                        "n\xFAmero del comando detr\xE1s de la letra."});
            else if (kind && references.RowsNumbered(kind, step.number).empty())
                findings.push_back({Severity::Error, table, row, kMacroStepsColumn,
                                    "El paso " + step.text + " usa el comando " + NormalNumber(step.number) +
                                        ", que no existe en " + TableTitle(program, kind) +
                                        ". Agregue ese comando o corrija el paso."});
        }
    }
}

void FindMissingMacros(const ProgramView& program, const ProgramReferences& references, int table, Findings& findings)
{
    const Rows& rows = *program[table].rows;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const std::string& number : ReadMacroList(rows[r][kButtonMacrosColumn]))
            if (references.RowsNumbered('M', number).empty())
                findings.push_back({Severity::Error, table, static_cast<int>(r), kButtonMacrosColumn,
                                    "La macro " + NormalNumber(number) + " no existe en " + TableTitle(program, 'M') +
                                        ". Agregue esa macro o qu\xEDtela de la lista del bot\xF3n."});
}

void FindUnused(const ProgramView& program, const ProgramReferences& references, int table, Findings& findings)
{
    const char kind = program[table].kind->Letter();
    const Rows& rows = *program[table].rows;
    const std::string message =
        kind == 'M' ? "Ning\xFAn bot\xF3n usa esta macro: el controlador la guarda pero nada la ejecuta."
                    : "Ninguna macro usa este comando: el controlador lo guarda pero "
                      "nada lo emite.";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& number = rows[r][1];
        if (number.find_first_not_of(' ') == std::string::npos)
            continue; // reported as a row without number
        if (references.UsersOf(kind, number).empty())
            findings.push_back({Severity::Note, table, static_cast<int>(r), 1, message});
    }
}

} // namespace

void FindReferenceFaults(const ProgramView& program, const ProgramReferences& references, Findings& findings)
{
    for (std::size_t t = 0; t < program.size(); ++t) {
        const int table = static_cast<int>(t);
        switch (program[t].kind->Letter()) {
        case 'M':
            FindStepFaults(program, references, table, findings);
            FindUnused(program, references, table, findings);
            break;
        case 'B':
            FindMissingMacros(program, references, table, findings);
            break;
        case 'N':
        case 'C':
        case 'S':
            FindUnused(program, references, table, findings);
            break;
        default:
            break;
        }
    }
}
