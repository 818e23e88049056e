#include "app/ToolkitLanguage.h"

#include <wx/translation.h>

// Windows draws its own dialogs in the system's language; nothing to prepare.
void PrepareToolkitLanguage() {}

// The Spanish catalogue is a resource of the executable (see zentrola.rc.in):
// no file to install beside it.
wxTranslationsLoader* NewToolkitCatalogueLoader()
{
    return new wxResourceTranslationsLoader;
}
