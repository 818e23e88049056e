#include "app/ToolkitLanguage.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include <wx/translation.h>

namespace {

struct Category {
    const char* variable;
    int id;
};

const Category kCategories[] = {
    {"LC_CTYPE", LC_CTYPE},
    {"LC_NUMERIC", LC_NUMERIC},
    {"LC_TIME", LC_TIME},
    {"LC_COLLATE", LC_COLLATE},
    {"LC_MONETARY", LC_MONETARY},
    {"LC_MESSAGES", LC_MESSAGES},
    {"LC_PAPER", LC_PAPER},
    {"LC_NAME", LC_NAME},
    {"LC_ADDRESS", LC_ADDRESS},
    {"LC_TELEPHONE", LC_TELEPHONE},
    {"LC_MEASUREMENT", LC_MEASUREMENT},
    {"LC_IDENTIFICATION", LC_IDENTIFICATION},
};

bool IsPlainC(const char* name)
{
    return std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

} // namespace

// GTK reads its dialogs' texts through gettext, which takes the languages of
// LANGUAGE only under a message locale other than "C" or "POSIX"; and when
// one category names a locale this system lacks, the toolkit's start falls
// back to "C" for all of them. So a desktop in English, with no locale or
// with one not installed would show "Cancel" and "Recent". Each category
// keeps what the desktop gives, a missing one becomes "C" (what the toolkit
// got anyway), and the message category alone, when it would be "C",
// becomes C.UTF-8 (always there).
void PrepareToolkitLanguage()
{
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string kept = current ? current : "C";
    if (const char* all = std::getenv("LC_ALL"); all && *all) {
        // LC_ALL overrides every category: each gets its value instead.
        const std::string value = all;
        for (const Category& category : kCategories)
            setenv(category.variable, value.c_str(), 1);
        unsetenv("LC_ALL");
    }
    for (const Category& category : kCategories) {
        const char* resolved = std::setlocale(category.id, "");
        if (category.id == LC_MESSAGES) {
            if (!resolved || IsPlainC(resolved))
                setenv(category.variable, "C.UTF-8", 1);
        } else if (!resolved) {
            setenv(category.variable, "C", 1);
        }
    }
    std::setlocale(LC_ALL, kept.c_str());
    setenv("LANGUAGE", "es", 1);
}

wxTranslationsLoader* NewToolkitCatalogueLoader()
{
    return new wxFileTranslationsLoader;
}
