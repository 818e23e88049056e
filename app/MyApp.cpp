#include "app/MyApp.h"

#include "app/ControllerPortSetting.h"
#include "app/FileSystemName.h"
#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "app/SpanishTexts.h"
#include "app/SingleInstance.h"
#include "app/StartupArguments.h"
#include "app/UnexpectedFailure.h"
#include "app/UserFolders.h"
#include "app/WxControllerFeedback.h"
#include "link/MvcpLink.h"
#include "link/TerminationCleanup.h"

#include <wx/stdpaths.h>

wxString StartupFileName(const wxArrayString& arguments)
{
    return arguments.size() == 2 ? arguments[1] : wxString();
}

wxString StartupFileName(const std::vector<std::string>& arguments)
{
    return arguments.size() == 2 ? NameFromFileSystem(arguments[1]) : wxString();
}

MyApp::MyApp() = default;
MyApp::~MyApp() = default;

bool MyApp::OnInit()
{
    const wxString startupFile =
        StartupArguments().empty() ? StartupFileName(argv.GetArguments()) : StartupFileName(StartupArguments());
    instance = std::make_unique<SingleInstance>(InstanceFolder());
    if (instance->AnotherIsRunning() && instance->Forward(startupFile)) {
        forwarded = true;
        return true;
    }
    // An editor told to end while it saves or talks to the controller
    // leaves no private copy of the program and no locked port behind.
    InstallTerminationCleanup();
    UseStoredControllerPort();
    try {
        ProbeController();
    } catch (...) {
        // Silent whatever it finds: the controller commands report their own.
    }
    InstallControllerFeedback();
    UseSpanishTranslations();
    // The installed examples may be read-only: the user edits copies.
    CopyExamplesOnFirstRun(InstalledExamplesFolder(wxStandardPaths::Get().GetExecutablePath()), UserProgramsFolder());
    auto* frame = new MyFrame(wxASCII_STR("Zentrola"), startupFile);
    SetMainWindow(frame);
    frame->Show(true);
    // Files opened from the desktop later come to this window.
    instance->Serve([frame](const wxString& file) { frame->OpenForwardedFile(file); });
    return true;
}

int MyApp::OnRun()
{
    return forwarded ? 0 : wxApp::OnRun();
}

bool MyApp::OnExceptionInMainLoop()
{
    ReportUnexpectedFailure(CurrentExceptionText());
    return true;
}

void MyApp::OnUnhandledException()
{
    ReportUnexpectedFailure(CurrentExceptionText());
}
