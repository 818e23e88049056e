#include "cli/LearnCommand.h"

#include "cli/CommandLine.h"
#include "cli/ControllerSession.h"
#include "cli/DocumentSteps.h"
#include "cli/Terminal.h"
#include "learn/LearnFlow.h"
#include "learn/LearnTexts.h"
#include "program/Cp1252.h"
#include "records/LabelledRecordKind.h"
#include "records/ProgramDocument.h"

namespace {

// The table whose rows the target names: a kind that learns, and a number.
int LearningTable(const ProgramDocument& document, const std::string& target)
{
    const bool numbered = target.size() > 1 && target.find_first_not_of("0123456789", 1) == std::string::npos;
    for (int table = 0; numbered && table < document.TableCount(); ++table) {
        if (KindLearns(document.Kind(table)) && target[0] == document.Kind(table).Letter())
            return table;
    }
    throw UsageError("no se puede aprender " + target + " (use N, A o C seguido del n\xFAmero)");
}

// The row of the target's number, added with its default label when the
// table has none.
std::size_t TargetRow(ProgramDocument& document, int table, const std::string& number)
{
    Rows& rows = document.Table(table);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].at(1) == number)
            return row;
    }
    const RecordKind& kind = document.Kind(table);
    Row added = kind.NewRow();
    added.at(1) = number;
    if (const auto* labelled = dynamic_cast<const LabelledRecordKind*>(&kind))
        added.at(0) = labelled->DefaultLabel(number);
    rows.push_back(std::move(added));
    return rows.size() - 1;
}

} // namespace

int RunLearn(const Invocation& invocation)
{
    Terminal terminal;
    ProgramDocument document;
    const std::string target = Utf8ToCp1252(invocation.operands[1]);
    const int table = LearningTable(document, target);
    if (!OpenProgram(document, invocation.operands[0], terminal))
        return 1;
    const RecordKind& kind = document.Kind(table);
    const std::size_t index = TargetRow(document, table, target.substr(1));

    Row row = document.Table(table)[index];
    LearnResult result;
    {
        ControllerSession session(invocation, terminal);
        result = LearnRowCode(kind, row, LearnNoticeText(kind, row));
        session.EndExchange();
    }
    for (const std::string& message : result.messages)
        terminal.Message(message);
    if (result.outcome != LearnOutcome::Learnt) {
        terminal.Message(LearnFailedStatusText(kind, row, result.outcome == LearnOutcome::ControllerFailed));
        return 1;
    }
    document.Table(table)[index] = row;
    const std::optional<std::size_t> same = RowWithSameCode(kind, document.Table(table), index);
    terminal.Notice(LearntStatusText(kind, row, same ? &document.Table(table)[*same] : nullptr));
    if (!ValidateProgram(document, terminal) || !SaveProgram(document, invocation.operands[2], terminal))
        return 1;
    return terminal.AnyMessage() ? 1 : 0;
}
