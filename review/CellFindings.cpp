#include "program/CellRules.h"
#include "review/ReviewChecks.h"

void FindBrokenCells(const ProgramView& program, Findings& findings)
{
    for (std::size_t t = 0; t < program.size(); ++t) {
        const Rows& rows = *program[t].rows;
        for (const CellCheck& check : program[t].kind->Checks(rows)) {
            const auto reason = BrokenRule(check.rule, rows[check.row][check.col], check.choices);
            if (reason)
                findings.push_back({Severity::Error, static_cast<int>(t), check.row, check.col,
                                    "Celda no v\xE1lida (" + *reason +
                                        "): Guardar y Grabar se detienen en ella hasta que se corrija."});
        }
    }
}
