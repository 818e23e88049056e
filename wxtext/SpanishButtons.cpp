#include "wxtext/SpanishButtons.h"

#include <wx/button.h>
#include <wx/msgdlg.h>

#include "wxtext/WxText.h"

wxButton* NewLabelledButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                            const wxSize& size)
{
    // Made under an identifier of no standard button, the button keeps its
    // text; only then does it take the identifier the dialog acts on.
    auto* button = new wxButton(parent, wxID_HIGHEST + 1, label, pos, size);
    button->SetId(id);
    return button;
}

bool AskYesNo(wxWindow* parent, const wxString& text, const wxString& caption, long icon)
{
    wxMessageDialog question(parent, text, caption, wxYES_NO | wxNO_DEFAULT | icon);
    question.SetYesNoLabels(ToWx("&S\xED"), wxASCII_STR("&No"));
    return question.ShowModal() == wxID_YES;
}

void ShowInformation(wxWindow* parent, const wxString& text, const wxString& caption)
{
    wxMessageDialog message(parent, text, caption, wxOK | wxICON_INFORMATION);
    message.SetOKLabel(wxASCII_STR("&Aceptar"));
    message.ShowModal();
}
