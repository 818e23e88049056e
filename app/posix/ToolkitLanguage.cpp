#include "app/ToolkitLanguage.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

#include <wx/translation.h>

// GTK reads its dialogs' texts through gettext in the process's message
// locale, which the toolkit leaves as the program started: "C", where gettext
// translates nothing. The message category alone takes the desktop's locale
// (or C.UTF-8, always there, when the desktop has none or one this system
// lacks), and LANGUAGE asks for Spanish. Numbers and characters stay "C", as
// the rest of the program expects.
void PrepareToolkitLanguage()
{
    const char* resolved = std::setlocale(LC_MESSAGES, "");
    if (!resolved || std::strcmp(resolved, "C") == 0 || std::strcmp(resolved, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", "es", 1);
}

wxTranslationsLoader* NewToolkitCatalogueLoader()
{
    return new wxFileTranslationsLoader;
}
