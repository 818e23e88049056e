// Compiled with the flags of each window-free target, this must fail: the
// core does not see wxWidgets.
#include <wx/string.h>

wxString Probe()
{
    return wxString();
}
