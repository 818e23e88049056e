#include "review/Finding.h"

#include "program/CellRules.h"

namespace {

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string SeverityWord(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return "ERROR";
    case Severity::Warning:
        return "AVISO";
    case Severity::Note:
        return "NOTA";
    }
    return {};
}

std::string FindingPlace(const ProgramView& program, const Finding& finding)
{
    const RecordKind& kind = *program[finding.table].kind;
    const auto columns = kind.Columns();
    const std::string header = finding.column >= 0 && finding.column < static_cast<int>(columns.size())
                                   ? Trimmed(columns[finding.column].header)
                                   : std::string();
    return CellPlace(kind.Title(), finding.row + 1, header);
}

std::string FindingLine(const ProgramView& program, const Finding& finding)
{
    std::string message = finding.message;
    for (char& c : message)
        if (c == '\n' || c == '\t' || c == '\r')
            c = ' ';
    return SeverityWord(finding.severity) + "\t" + FindingPlace(program, finding) + "\t" + message;
}

bool HasErrorOrWarning(const Findings& findings)
{
    for (const Finding& finding : findings)
        if (finding.severity != Severity::Note)
            return true;
    return false;
}
