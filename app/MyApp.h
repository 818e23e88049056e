#pragma once
#include <wx/app.h>
#include <wx/arrstr.h>

#include <string>
#include <vector>

class MyApp : public wxApp {
public:
    bool OnInit() override;
    // A failure that reaches the event loop is told, with a rescue copy of
    // the open program, and the editor goes on.
    bool OnExceptionInMainLoop() override;
    // One that escapes the loop is told the same way before the end.
    void OnUnhandledException() override;
};

// The start-up file: the only argument after the program name; empty with
// none or with more than one. Taken unchanged, no options recognised.
wxString StartupFileName(const wxArrayString& arguments);
// The same from the arguments' bytes, which need not be valid text: the
// name is kept so that the file system gets the same bytes back.
wxString StartupFileName(const std::vector<std::string>& arguments);
