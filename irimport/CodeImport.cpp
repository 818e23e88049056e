#include "irimport/CodeImport.h"

#include <cctype>
#include <map>

#include "irformats/LabelCleanup.h"
#include "irformats/NecFrame.h"
#include "records/NecRecords.h"

namespace {

unsigned long long HighestNumber(const Rows& rows)
{
    unsigned long long highest = 0;
    for (const Row& row : rows) {
        const std::string& number = row[1];
        if (number.empty() || number.size() > 18 || number.find_first_not_of("0123456789") != std::string::npos)
            continue;
        highest = std::max(highest, std::stoull(number));
    }
    return highest;
}

// A code as the NEC table writes it, whatever case the row holds.
std::string UpperHex(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

const char* const kNotInverted =
    "el byte de comando no est\xE1 invertido: un receptor NEC est\xE1ndar ignora esta trama "
    "(se puede corregir a NEC est\xE1ndar)";

} // namespace

ImportPlan PlanImport(const Rows& necRows, const std::vector<SourceReading>& sources, const ImportOptions& options)
{
    ImportPlan plan;
    LabelSet labels;
    for (const Row& row : necRows) {
        const std::size_t end = row[0].find_last_not_of(' ');
        if (end != std::string::npos)
            labels.Add(row[0].substr(0, end + 1));
    }
    unsigned long long next = HighestNumber(necRows) + 1;
    // Each code once: where it already is (number and label).
    std::map<std::string, std::string> present;
    for (const Row& row : necRows)
        present.emplace(UpperHex(row[2]), options.letter + row[1] + " (" + row[0] + ")");
    for (const SourceReading& source : sources) {
        plan.refusals.insert(plan.refusals.end(), source.refusals.begin(), source.refusals.end());
        for (const ImportedCode& imported : source.codes) {
            NecFrame frame = DecodeNecCode(imported.code);
            if (frame.failedLearn) {
                plan.refusals.push_back({imported.place,
                                         "FFFFFFFF no es un c\xF3"
                                         "digo (es una repetici\xF3n o un "
                                         "aprendizaje fallido)"});
                continue;
            }
            PlannedCode planned;
            planned.sourceName = imported.name;
            planned.place = imported.place;
            planned.warnings = imported.doubts;
            uint32_t code = imported.code;
            if (!frame.commandInverted) {
                if (options.repairNec) {
                    code = RepairedNecCode(frame);
                    planned.repair = NecHexText(imported.code) + " -> " + NecHexText(code);
                } else {
                    planned.warnings.push_back(kNotInverted);
                }
            }
            const auto already = present.find(NecHexText(code));
            if (already != present.end()) {
                plan.skipped.push_back({imported.place,
                                        "el c\xF3"
                                        "digo " +
                                            NecHexText(code) + " ya est\xE1 en " + already->second});
                continue;
            }
            const std::string number = std::to_string(next++);
            std::string label = CleanLabel(imported.name);
            if (label.empty())
                label = options.defaultLabel + number;
            planned.row = {labels.Unique(label),
                           number,
                           NecHexText(code),
                           imported.repeat == RepeatStyle::WholeFrame ? "N" : "R",
                           "1",
                           ""};
            present.emplace(NecHexText(code), options.letter + number + " (" + planned.row[0] + ")");
            plan.codes.push_back(planned);
        }
    }
    return plan;
}

void ApplyImport(const ImportPlan& plan, Rows& necRows)
{
    for (const PlannedCode& planned : plan.codes)
        necRows.push_back(planned.row);
}

bool HasWarnings(const ImportPlan& plan)
{
    for (const PlannedCode& planned : plan.codes)
        if (!planned.warnings.empty())
            return true;
    return false;
}

std::vector<std::string> RefusalLines(const ImportPlan& plan)
{
    std::vector<std::string> lines;
    for (const Refusal& refusal : plan.refusals)
        lines.push_back("No importado: " + refusal.place + ": " + refusal.reason);
    return lines;
}

std::vector<std::string> WarningLines(const ImportPlan& plan)
{
    std::vector<std::string> lines;
    for (const PlannedCode& planned : plan.codes) {
        const std::string where = planned.place + " -> N" + planned.row[1];
        for (const std::string& warning : planned.warnings)
            lines.push_back("Aviso: " + where + ": " + warning);
        if (!planned.repair.empty())
            lines.push_back("Corregido a NEC est\xE1ndar: " + where + ": " + planned.repair);
    }
    for (const Refusal& skipped : plan.skipped)
        lines.push_back("Omitido: " + skipped.place + ": " + skipped.reason);
    return lines;
}

ImportPlan PlanAliasImport(const Rows& aliasRows, const std::vector<SourceReading>& sources)
{
    ImportOptions options;
    options.letter = 'A';
    options.defaultLabel = "ALIASIR";
    ImportPlan plan = PlanImport(aliasRows, sources, options);
    for (PlannedCode& planned : plan.codes)
        planned.row = {planned.row[0], planned.row[1], planned.row[2], ""};
    return plan;
}
