#include "app/WxControllerFeedback.h"

#include "app/BusyNotice.h"
#include "app/ControllerWork.h"
#include "app/MainWindow.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "link/ControllerProxy.h"
#include "program/wx/WxText.h"
#include "tables/Listas.h"

namespace {

class WxBusyNotice : public BusyNotice {
public:
    explicit WxBusyNotice(const std::string& text) : notice(text) {}

private:
    hwxBusyInfo notice;
};

} // namespace

void WxControllerFeedback::ShowMessage(const std::string& text)
{
    ::ShowMessage(text);
}

std::unique_ptr<BusyNotice> WxControllerFeedback::ShowBusy(const std::string& text)
{
    return std::make_unique<WxBusyNotice>(text);
}

std::unique_ptr<ControllerWorkScope> WxControllerFeedback::BeginWork()
{
    return std::make_unique<ControllerWork>();
}

void WxControllerFeedback::ShowFailure(const ControllerFailure& failure)
{
    ::ShowMessage(ControllerFailureMessage(failure));
}

std::unique_ptr<BusyNotice> WxControllerFeedback::ShowWriteProgress(std::size_t position, std::size_t total,
                                                                    const std::string&)
{
    return std::make_unique<WxBusyNotice>(WriteProgressText(position, total));
}

void WxControllerFeedback::ShowStatus(const std::string& text)
{
    if (MyFrame* frame = MainWindow())
        frame->SetStatusText(ToWx(text), 0);
}

ProgramLines WxControllerFeedback::CurrentProgram()
{
    return CollectProgramLines(true);
}

void InstallControllerFeedback()
{
    static WxControllerFeedback feedback;
    TheControllerProxy().SetFeedback(&feedback);
    TheControllerProxy().SetProgramSource(&feedback);
}
