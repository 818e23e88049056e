#include "app/SpanishTexts.h"
#include "app/ToolkitLanguage.h"

#include <wx/translation.h>

void UseSpanishTranslations()
{
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxASCII_STR("es"));
    translations->SetLoader(NewToolkitCatalogueLoader());
    wxTranslations::Set(translations); // takes ownership
    translations->AddStdCatalog();
}
