#include "app/SpanishTexts.h"

#include <wx/translation.h>

void UseSpanishTranslations()
{
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxASCII_STR("es"));
    wxTranslations::Set(translations); // takes ownership
    translations->AddStdCatalog();
}
