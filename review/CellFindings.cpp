#include "program/CellRules.h"
#include "review/ReviewChecks.h"

void FindBrokenCells(const ProgramView& program, Findings& findings)
{
    for (std::size_t t = 0; t < program.size(); ++t) {
        const Rows& rows = *program[t].rows;
        const bool numbered = IsNumberedKind(program[t].kind->Letter());
        for (const CellCheck& check : program[t].kind->Checks(rows)) {
            const std::string& text = rows[check.row][check.col];
            // A row without a number has a finding of its own.
            if (numbered && check.col == 1 && text.empty())
                continue;
            const auto reason = BrokenRule(check.rule, text, check.choices);
            if (reason)
                findings.push_back({Severity::Error, static_cast<int>(t), check.row, check.col,
                                    "Celda no v\xE1lida (" + *reason +
                                        "): Guardar y Grabar se detienen en ella hasta que se corrija."});
        }
    }
}
