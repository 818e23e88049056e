#include <cctype>
#include <unordered_map>

#include "records/NecRecords.h"
#include "review/ReviewChecks.h"

namespace {

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

std::string Folded(const std::string& label)
{
    std::string folded = label;
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// The column that must not be empty in a row of the kind, and what to say.
struct ContentRule {
    char kind;
    int column;
    const char* message;
};

const ContentRule kContentRules[] = {
    {'B', 3,
     "El bot\xF3n no tiene macros: el controlador recibir\xED"
     "a un registro vac\xEDo. Escriba al menos un n\xFAmero de macro."},
    {'M', 2,
     "La macro no tiene pasos: el controlador recibir\xED"
     "a un registro vac\xEDo. Escriba sus pasos o elimine la fila."},
    {'S', 2,
     "El comando serial no tiene texto: el controlador recibir\xED"
     "a un registro vac\xEDo. Escriba el comando o elimine la fila."},
};

void FindEmptyCells(int table, char kind, const Rows& rows, Findings& findings)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        if (IsBlank(rows[r][1]))
            findings.push_back({Severity::Error, table, row, 1,
                                "Fila sin n\xFAmero: el controlador recibir\xED"
                                "a un registro sin "
                                "n\xFAmero y Guardar se detiene en ella. Escriba un n\xFAmero o elimine la fila."});
        for (const ContentRule& rule : kContentRules)
            if (rule.kind == kind && IsBlank(rows[r][rule.column]))
                findings.push_back({Severity::Error, table, row, rule.column, rule.message});
    }
}

void FindRepeatedNumbers(int table, const Rows& rows, Findings& findings)
{
    std::unordered_map<std::string, int> firstRow;
    firstRow.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string number = NormalNumber(rows[r][1]);
        if (IsBlank(number))
            continue;
        const auto [first, isNew] = firstRow.emplace(number, static_cast<int>(r));
        if (isNew)
            continue;
        findings.push_back({Severity::Error, table, static_cast<int>(r), 1,
                            "El n\xFAmero " + number + " ya est\xE1 en la fila " + std::to_string(first->second + 1) +
                                ": el controlador guarda un solo registro por n\xFAmero y el programa no puede saber "
                                "cu\xE1l de las dos filas conserva. Cambie el n\xFAmero de una de ellas."});
    }
}

void FindRepeatedLabels(int table, const Rows& rows, Findings& findings)
{
    std::unordered_map<std::string, int> firstRow;
    firstRow.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string label = RowLabel(rows[r]);
        if (IsBlank(label))
            continue;
        const auto [first, isNew] = firstRow.emplace(Folded(label), static_cast<int>(r));
        if (isNew)
            continue;
        findings.push_back({Severity::Warning, table, static_cast<int>(r), 0,
                            "La etiqueta \xAB" + label + "\xBB ya est\xE1 en la fila " +
                                std::to_string(first->second + 1) +
                                ": con dos filas del mismo nombre es f\xE1"
                                "cil usar la equivocada. "
                                "Dele a cada fila una etiqueta distinta."});
    }
}

// Two NEC commands with one code, as after learning the same key twice: one
// of them is probably meant for another key.
void FindRepeatedNecCodes(int table, const Rows& rows, Findings& findings)
{
    std::unordered_map<std::string, int> firstRow;
    firstRow.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string code = rows[r][kNecCodeColumn];
        if (IsBlank(code))
            continue;
        for (char& c : code)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto [first, isNew] = firstRow.emplace(code, static_cast<int>(r));
        if (isNew)
            continue;
        findings.push_back({Severity::Note, table, static_cast<int>(r), kNecCodeColumn,
                            "El c\xF3"
                            "digo " +
                                code + " ya est\xE1 en la fila " + std::to_string(first->second + 1) + " (" +
                                RowLabel(rows[static_cast<std::size_t>(first->second)]) +
                                "): las dos filas env\xED"
                                "an lo mismo. Si aprendi\xF3 la misma tecla dos veces, "
                                "aprenda de nuevo la que corresponde a otra tecla."});
    }
}

} // namespace

void FindIncompleteAndRepeatedRows(const ProgramView& program, Findings& findings)
{
    for (std::size_t t = 0; t < program.size(); ++t) {
        const char kind = program[t].kind->Letter();
        if (!IsNumberedKind(kind))
            continue;
        const int table = static_cast<int>(t);
        FindEmptyCells(table, kind, *program[t].rows, findings);
        FindRepeatedNumbers(table, *program[t].rows, findings);
        FindRepeatedLabels(table, *program[t].rows, findings);
        if (kind == 'N')
            FindRepeatedNecCodes(table, *program[t].rows, findings);
    }
}
