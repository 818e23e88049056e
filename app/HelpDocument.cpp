#include "app/HelpDocument.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "program/wx/WxText.h"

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

void OpenHelpDocument(const wxString& executablePath, const std::function<bool(const wxString&)>& launch)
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
    if (!launch(document))
        ShowMessage(
            "No se pudo abrir la gu\xED"
            "a con el visor del sistema.\n"
            "\xC1"
            "brala con un visor de PDF:\n" +
            FromWx(document));
}

void MyFrame::OnHelp(wxCommandEvent&)
{
    OpenHelpDocument(wxStandardPaths::Get().GetExecutablePath(), [](const wxString& document) {
        wxLogNull quiet; // the failure is told by the program's own message
        return wxLaunchDefaultApplication(document);
    });
}
