#include "tables/RowQuestions.h"

#include <string>

#include <wx/msgdlg.h>

#include "wxtext/WxText.h"

bool ConfirmDeleteRows(wxWindow* parent, std::size_t count)
{
    wxMessageDialog question(parent,
                             ToWx("\xBF"
                                  "Eliminar las " +
                                  std::to_string(count) + " filas seleccionadas?"),
                             wxASCII_STR("Zentrola"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    question.SetYesNoLabels(wxASCII_STR("Eliminar"), wxASCII_STR("Cancelar"));
    return question.ShowModal() == wxID_YES;
}
