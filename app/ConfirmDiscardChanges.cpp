/*
 * Asks before unsaved changes are dropped; returns true only when something is modified and the
 * user does not choose to discard, so false lets the caller go ahead.
 */
#include "app/ConfirmDiscardChanges.h"

#include <wx/msgdlg.h>

#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "program/wx/WxText.h"
#include "tables/Listas.h"

bool ConfirmDiscardChanges()
{
    if (!AnyModified())
        return false;
    // The buttons say what they do.
    wxMessageDialog question(MainWindow(),
                             ToWx("El programa fue modificado y no guardado. \xBF"
                                  "Desea continuar?"),
                             wxASCII_STR("ATENCION"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    question.SetYesNoLabels(wxASCII_STR("Descartar cambios"), wxASCII_STR("Cancelar"));
    // Any answer but the discard button keeps the changes, closing the box included.
    return question.ShowModal() != wxID_YES;
}
