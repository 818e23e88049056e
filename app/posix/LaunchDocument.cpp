#include "app/LaunchDocument.h"

#include <wx/app.h>
#include <wx/process.h>
#include <wx/utils.h>

namespace {

// xdg-open says by its exit status whether a program took the file; the
// process object deletes itself when the launcher ends.
class LauncherProcess : public wxProcess {
public:
    explicit LauncherProcess(std::function<void()> failed) : failed(std::move(failed)) {}

    void OnTerminate(int, int status) override
    {
        if (status != 0 && wxTheApp)
            wxTheApp->CallAfter(failed);
        delete this;
    }

private:
    std::function<void()> failed;
};

} // namespace

void LaunchDocument(const wxString& path, const std::function<void()>& failed)
{
    auto* process = new LauncherProcess(failed);
    const wxString launcher = wxASCII_STR("xdg-open");
    const wchar_t* argv[] = {launcher.wc_str(), path.wc_str(), nullptr};
    if (wxExecute(argv, wxEXEC_ASYNC, process) == 0) {
        delete process; // never started: nothing will end it
        failed();
    }
}
