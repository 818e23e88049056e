/*
 * Makes Enter and Escape close the dialog with one answer: the escape and affirmative identifiers
 * are set to it, and a char hook catches the keys before any child control gets them.
 */
#include "wxtext/ListWindowKeys.h"

#include <wx/dialog.h>

void CloseOnEnterAndEscape(wxDialog& dialog, int answer)
{
    dialog.SetEscapeId(answer);
    dialog.SetAffirmativeId(answer);
    dialog.Bind(wxEVT_CHAR_HOOK, [&dialog, answer](wxKeyEvent& event) {
        switch (event.GetKeyCode()) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
        case WXK_ESCAPE:
            // A modeless dialog is hidden with the return code set, since EndModal applies only to
            // a modal one.
            if (dialog.IsModal()) {
                dialog.EndModal(answer);
            } else {
                dialog.SetReturnCode(answer);
                dialog.Hide();
            }
            break;
        default:
            event.Skip();
        }
    });
}
