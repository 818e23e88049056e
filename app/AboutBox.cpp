#include "app/AboutBox.h"

#include <wx/msgdlg.h>

#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "library/CodeLibrary.h"
#include "program/Version.h"
#include "wxtext/WxText.h"
#include "wxtext/SpanishButtons.h"

std::string AboutMessage()
{
    // The project has no web address of its own to show.
    return "Zentrola\nVersi\xF3n " + ProgramVersion() + " (revisi\xF3n " + SourceRevision() + ")\n\n" +
           StarterLibraryCredit();
}

void MyFrame::OnAbout(wxCommandEvent&)
{
    ShowInformation(MainWindow(), ToWx(AboutMessage()), wxASCII_STR("Acerca de Zentrola"));
}
