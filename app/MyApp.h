#pragma once
#include <wx/app.h>
#include <wx/arrstr.h>

#include <memory>
#include <string>
#include <vector>

class SingleInstance;

class MyApp : public wxApp {
public:
    MyApp();
    ~MyApp() override;
    // While another editor of the user runs, the start-up file goes to it
    // and this one ends without a window.
    bool OnInit() override;
    int OnRun() override;
    // A failure that reaches the event loop is told, with a rescue copy of
    // the open program, and the editor goes on.
    bool OnExceptionInMainLoop() override;
    // One that escapes the loop is told the same way before the end.
    void OnUnhandledException() override;

private:
    std::unique_ptr<SingleInstance> instance;
    bool forwarded = false;
};

// The start-up file: the only argument after the program name; empty with
// none or with more than one. Taken unchanged, no options recognised.
wxString StartupFileName(const wxArrayString& arguments);
// The same from the arguments' bytes, which need not be valid text: the
// name is kept so that the file system gets the same bytes back.
wxString StartupFileName(const std::vector<std::string>& arguments);
