#include "app/SpanishTexts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <wx/translation.h>

namespace {

// Texts of the toolkit's dialogs that its Spanish catalogue leaves in
// English ("Open" of the file dialog), as msgid and msgstr in UTF-8, sorted
// by msgid. The first entry is the catalogue's header.
const std::pair<const char*, const char*> kMissingTexts[] = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"&Open", "&Abrir"},
    {"Open", "Abrir"},
};

const char* const kDomain = "zentrola-wx";

// The texts as a gettext catalogue file (.mo): a header, the tables of
// originals and translations (length and offset of each), then the strings.
std::string BuildCatalogue() {
    const std::uint32_t count = static_cast<std::uint32_t>(std::size(kMissingTexts));
    const std::uint32_t headerSize = 28;
    const std::uint32_t originalsAt = headerSize;
    const std::uint32_t translationsAt = originalsAt + 8 * count;
    std::uint32_t stringsAt = translationsAt + 8 * count;
    std::vector<std::uint32_t> words{0x950412de, 0, count, originalsAt, translationsAt, 0, stringsAt};
    std::string strings;
    std::vector<std::uint32_t> originals, translations;
    for (const auto& text : kMissingTexts) {
        originals.push_back(static_cast<std::uint32_t>(std::char_traits<char>::length(text.first)));
        originals.push_back(stringsAt + static_cast<std::uint32_t>(strings.size()));
        strings += text.first;
        strings += '\0';
    }
    for (const auto& text : kMissingTexts) {
        translations.push_back(static_cast<std::uint32_t>(std::char_traits<char>::length(text.second)));
        translations.push_back(stringsAt + static_cast<std::uint32_t>(strings.size()));
        strings += text.second;
        strings += '\0';
    }
    words.insert(words.end(), originals.begin(), originals.end());
    words.insert(words.end(), translations.begin(), translations.end());
    std::string bytes;
    for (std::uint32_t word : words)
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((word >> shift) & 0xFF);
    return bytes + strings;
}

// The toolkit's catalogues from disk, and the missing texts from memory.
class CatalogueLoader : public wxFileTranslationsLoader {
public:
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override {
        if (domain != kDomain) return wxFileTranslationsLoader::LoadCatalog(domain, lang);
        const std::string bytes = BuildCatalogue();
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateOwned(strdupBytes(bytes), bytes.size()),
                                            domain);
    }

private:
    static char* strdupBytes(const std::string& bytes) {
        char* copy = static_cast<char*>(malloc(bytes.size() + 1));
        std::copy(bytes.begin(), bytes.end(), copy);
        copy[bytes.size()] = '\0';
        return copy;
    }
};

}  // namespace

void UseSpanishTranslations() {
    auto* translations = new wxTranslations;
    translations->SetLoader(new CatalogueLoader);   // takes ownership
    translations->SetLanguage(wxASCII_STR("es"));
    wxTranslations::Set(translations);              // takes ownership
    translations->AddStdCatalog();
    translations->AddCatalog(wxASCII_STR(kDomain));
}
