#include "review/FindingsSummary.h"

namespace {

std::string Counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string FindingsSummary(const Findings& findings)
{
    std::size_t errors = 0, warnings = 0, notes = 0;
    for (const Finding& finding : findings)
        ++(finding.severity == Severity::Error ? errors : finding.severity == Severity::Warning ? warnings : notes);
    if (findings.empty())
        return "No hay nada que observar.";
    std::string text;
    const auto add = [&text](std::size_t count, const char* one, const char* many) {
        if (count)
            text += (text.empty() ? "" : ", ") + Counted(count, one, many);
    };
    add(errors, "error", "errores");
    add(warnings, "aviso", "avisos");
    add(notes, "nota", "notas");
    return text;
}

std::vector<std::string> WriteWarningLines(const ProgramView& program, const Findings& findings)
{
    Findings serious;
    for (const Finding& finding : findings)
        if (finding.severity != Severity::Note)
            serious.push_back(finding);
    if (serious.empty())
        return {};
    std::vector<std::string> lines = {"Revisar programa encuentra " + FindingsSummary(serious) + ":"};
    for (std::size_t i = 0; i < serious.size() && i < kWriteWarningFindings; ++i) {
        std::string message = serious[i].message;
        for (char& c : message)
            if (c == '\n')
                c = ' ';
        lines.push_back(SeverityWord(serious[i].severity) + " " + FindingPlace(program, serious[i]) + ": " + message);
    }
    if (serious.size() > kWriteWarningFindings)
        lines.push_back("... y " + std::to_string(serious.size() - kWriteWarningFindings) +
                        " m\xE1s (vea Revisar programa).");
    return lines;
}
