#include "tables/LearnRow.h"

#include "wxtext/ShellServices.h"
#include "learn/LearnTexts.h"
#include "link/ControllerProxy.h"
#include "tables/LearnStepDialog.h"
#include "tables/RecordLista.h"
#include "tables/RecordRowActions.h"
#include "tables/UndoHistory.h"

namespace {

// While it lives, failures of the controller operations are kept to be shown
// in the step question instead of a message each; the rest goes on as usual.
class KeptFailures : public ControllerFeedback {
public:
    KeptFailures() : shown(TheControllerProxy().InstalledFeedback()) { TheControllerProxy().SetFeedback(this); }
    ~KeptFailures() override { TheControllerProxy().SetFeedback(shown); }
    KeptFailures(const KeptFailures&) = delete;
    KeptFailures& operator=(const KeptFailures&) = delete;

    void ShowMessage(const std::string& text) override { Keep(text); }
    bool ShowFailure(const ControllerFailure& failure) override
    {
        Keep(ControllerFailureMessage(failure));
        return false;
    }
    std::unique_ptr<BusyNotice> ShowBusy(const std::string& text) override
    {
        return shown ? shown->ShowBusy(text) : std::make_unique<BusyNotice>();
    }
    std::unique_ptr<BusyNotice> ShowWriteProgress(std::size_t position, std::size_t total,
                                                  const std::string& line) override
    {
        return shown ? shown->ShowWriteProgress(position, total, line) : std::make_unique<BusyNotice>();
    }
    void ShowStatus(const std::string& text) override
    {
        if (shown)
            shown->ShowStatus(text);
    }
    void ShowProgress(const ControllerProgress& progress) override
    {
        if (shown)
            shown->ShowProgress(progress);
    }
    bool CancelRequested() override { return shown && shown->CancelRequested(); }

    // The failures kept since the last call, one per line.
    std::string Take()
    {
        std::string taken;
        taken.swap(kept);
        return taken;
    }

private:
    void Keep(const std::string& text) { kept += (kept.empty() ? "" : "\n") + text; }

    ControllerFeedback* shown;
    std::string kept;
};

std::string LearntRowsText(int learnt)
{
    return "Aprender vac\xEDos: " + std::to_string(learnt) + (learnt == 1 ? " fila aprendida" : " filas aprendidas");
}

} // namespace

std::optional<LearnedRow> LearnTableRow(RecordLista& table, int row)
{
    // Each learnt row is one undo step, also in a run of "Aprender vacíos".
    UndoStep step;
    if (!LearnNumberIsValid(table, row))
        return std::nullopt;

    const RecordKind& kind = table.Kind();
    Rows rows = table.ReadRows();
    const std::size_t index = static_cast<std::size_t>(row);
    Row& fields = rows.at(index);
    const std::string notice = LearnNoticeText(kind, fields);
    LearnResult result;
    // The learn works on a copy of the row; the table takes it only when a
    // code arrived, and only then is the program modified.
    RunWork([&] { result = LearnRowCode(kind, fields, notice); });

    LearnedRow learned;
    learned.outcome = result.outcome;
    if (result.outcome == LearnOutcome::Learnt) {
        table.SetRow(row, fields);
        table.SetModified(true);
        const std::optional<std::size_t> same = RowWithSameCode(kind, rows, index);
        learned.status = LearntStatusText(kind, fields, same ? &rows[*same] : nullptr);
    } else {
        learned.status = LearnFailedStatusText(kind, fields, result.outcome == LearnOutcome::ControllerFailed);
    }
    TheControllerProxy().ShowStatus(learned.status);
    for (const std::string& message : result.messages)
        DisplayMessage(message);
    table.Relayout();
    return learned;
}

int LearnEmptyRows(RecordLista& table)
{
    const RecordKind& kind = table.Kind();
    KeptFailures failures;
    int learnt = 0;
    for (int row = 0; row < table.GetGrid()->GetNumberRows(); ++row) {
        if (RowHasCode(kind, table.ReadRows().at(static_cast<std::size_t>(row))))
            continue;
        for (;;) {
            const std::optional<LearnedRow> learned = LearnTableRow(table, row);
            if (!learned)
                return learnt;
            const bool ok = learned->outcome == LearnOutcome::Learnt;
            if (ok)
                ++learnt;
            const std::string failure = failures.Take();
            const LearnStepAnswer answer = AskLearnStep(learned->status + (failure.empty() ? "" : "\n" + failure), ok);
            if (answer == kLearnStopId) {
                TheControllerProxy().ShowStatus(LearntRowsText(learnt));
                return learnt;
            }
            if (answer != kLearnRepeatId)
                break;
            if (ok)
                --learnt; // learnt again: the row counts once
        }
    }
    TheControllerProxy().ShowStatus(LearntRowsText(learnt));
    return learnt;
}
