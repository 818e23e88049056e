#include "app/HelpDocument.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include "app/LaunchDocument.h"
#include "app/MainWindow.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "wxtext/WxText.h"

wxString FindHelpDocument(const wxString& executablePath)
{
    const wxString name = wxASCII_STR("Zentrola.pdf");
    const wxFileName executable(executablePath);

    const wxFileName beside(executable.GetPath(wxPATH_GET_VOLUME), name);
    if (beside.FileExists())
        return beside.GetFullPath();

    wxFileName installed(executable.GetPath(wxPATH_GET_VOLUME), name);
    if (installed.GetDirCount() > 0) {
        installed.RemoveLastDir();
        installed.AppendDir(wxASCII_STR("share"));
        installed.AppendDir(wxASCII_STR("zentrola"));
        if (installed.FileExists())
            return installed.GetFullPath();
    }
    return wxString();
}

void OpenHelpDocument(const wxString& executablePath, const DocumentLauncher& launch)
{
    const wxString document = FindHelpDocument(executablePath);
    if (document.empty()) {
        const wxString folder = wxFileName(executablePath).GetPath(wxPATH_GET_VOLUME);
        ShowMessage(
            "No se encuentra la gu\xED"
            "a Zentrola.pdf junto al programa:\n" +
            FromWx(folder));
        return;
    }
    launch(document, [document, launch] { TellGuideDidNotOpen(document, launch); });
}

void TellGuideDidNotOpen(const wxString& document, const DocumentLauncher& launch)
{
    wxMessageDialog question(MainWindow(),
                             ToWx("No se pudo abrir la gu\xED"
                                  "a con el visor del sistema.\n"
                                  "\xC1"
                                  "brala con un visor de PDF:\n" +
                                  FromWx(document)),
                             wxASCII_STR("Zentrola"), wxYES_NO | wxNO_DEFAULT | wxICON_INFORMATION);
    question.SetYesNoLabels(wxASCII_STR("&Abrir la carpeta"), wxASCII_STR("Cerrar"));
    if (question.ShowModal() == wxID_YES)
        launch(wxFileName(document).GetPath(wxPATH_GET_VOLUME), [] {});
}

void MyFrame::OnHelp(wxCommandEvent&)
{
    OpenHelpDocument(wxStandardPaths::Get().GetExecutablePath(), LaunchDocument);
}
