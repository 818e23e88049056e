#include "app/FileQuestions.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "wxtext/WxText.h"

wxString WithProgramExtension(const wxString& path)
{
    wxFileName name(path);
    if (name.HasExt() || name.GetName().empty())
        return path;
    name.SetExt(wxASCII_STR("zolp"));
    return name.GetFullPath();
}

bool ConfirmReplaceFile(wxWindow* parent, const wxString& path)
{
    const wxString text = wxASCII_STR("El archivo ") + wxFileName(path).GetFullName() +
                          ToWx(
                              " ya existe. \xBF"
                              "Desea reemplazarlo?");
    wxMessageDialog question(parent, text, wxASCII_STR("Zentrola"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    question.SetYesNoLabels(wxASCII_STR("Reemplazar"), wxASCII_STR("Cancelar"));
    return question.ShowModal() == wxID_YES;
}
