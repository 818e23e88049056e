#include "app/UnsavedChangesQuestion.h"

#include <wx/msgdlg.h>

#include "app/FileCommands.h"
#include "app/MyFrame.h"
#include "wxtext/WxText.h"
#include "tables/Listas.h"

bool OpenProgramMayBeDropped(MyFrame& frame)
{
    if (!AnyModified())
        return true;
    wxMessageDialog question(&frame,
                             ToWx("El programa fue modificado y no guardado. \xBF"
                                  "Desea guardar los cambios?"),
                             wxASCII_STR("ATENCION"), wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_QUESTION);
    question.SetYesNoCancelLabels(wxASCII_STR("&Guardar"), wxASCII_STR("&Descartar cambios"), wxASCII_STR("Cancelar"));
    switch (question.ShowModal()) {
    case wxID_YES:
        return SaveOpenProgram(frame, false);
    case wxID_NO:
        return true;
    default:
        return false;
    }
}
