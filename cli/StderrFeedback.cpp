#include "cli/StderrFeedback.h"

#include "cli/Terminal.h"

namespace {

// A write announces each line by its first 32 characters.
const std::size_t kNoticeLength = 32;

// The progress line goes when the operation ends.
class ProgressLineScope : public ControllerWorkScope {
public:
    explicit ProgressLineScope(ProgressTicker& ticker) : ticker(ticker) {}
    ~ProgressLineScope() override { ticker.End(); }
    ProgressLineScope(const ProgressLineScope&) = delete;
    ProgressLineScope& operator=(const ProgressLineScope&) = delete;

private:
    ProgressTicker& ticker;
};

} // namespace

StderrFeedback::StderrFeedback(Terminal& terminal) : terminal(terminal)
{
    if (terminal.Interactive())
        ticker = std::make_unique<ProgressTicker>(terminal);
}

std::unique_ptr<ControllerWorkScope> StderrFeedback::BeginWork()
{
    if (!ticker)
        return nullptr;
    return std::make_unique<ProgressLineScope>(*ticker);
}

void StderrFeedback::ShowProgress(const ControllerProgress& progress)
{
    interruptNotice.Follow(progress);
    if (!ticker)
        return;
    // What the user must do stays on screen above the countdown.
    if (progress.phase == ControllerPhase::WaitingForKey && !progress.subject.empty())
        terminal.Notice(progress.subject);
    ticker->Show(progress);
}

bool StderrFeedback::ShowFailure(const ControllerFailure& failure)
{
    terminal.Message(ControllerFailureMessage(failure));
    return false;
}

void StderrFeedback::ExpectWrite(ProgramLines lines)
{
    written = std::move(lines);
    nextLine = 0;
}

void StderrFeedback::ShowMessage(const std::string& text)
{
    terminal.Message(text);
}

std::unique_ptr<BusyNotice> StderrFeedback::ShowBusy(const std::string& text)
{
    if (ticker)
        return std::make_unique<BusyNotice>();
    if (nextLine < written.size() && text == written[nextLine].substr(0, kNoticeLength)) {
        ++nextLine;
        terminal.Notice("[" + std::to_string(nextLine) + "/" + std::to_string(written.size()) + "] " + text);
        // A later write of the same lines (a test writes first) counts anew.
        if (nextLine == written.size())
            nextLine = 0;
    } else {
        terminal.Notice(text);
    }
    return std::make_unique<BusyNotice>();
}
