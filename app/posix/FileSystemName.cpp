#include "app/FileSystemName.h"

#include <wx/strconv.h>

namespace {

// UTF-8 that keeps invalid bytes as private-use characters, both ways.
wxMBConvUTF8& KeepingUtf8()
{
    static wxMBConvUTF8 converter(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return converter;
}

} // namespace

std::string FileSystemName(const wxString& path)
{
    // A name that came with bytes of its own gives them back. Each buffer is
    // copied at once: the string may reuse its conversion buffer.
    std::string kept;
    {
        const wxScopedCharBuffer buffer = path.mb_str(KeepingUtf8());
        kept.assign(buffer.data(), buffer.length());
    }
    std::string utf8;
    {
        const wxScopedCharBuffer buffer = path.utf8_str();
        utf8.assign(buffer.data(), buffer.length());
    }
    if (kept != utf8)
        return kept;
    const wxScopedCharBuffer native = path.fn_str();
    if (native.length() > 0 || path.empty())
        return std::string(native.data(), native.length());
    return utf8;
}

wxString NameFromFileSystem(const std::string& bytes)
{
    return wxString(bytes.data(), KeepingUtf8(), bytes.size());
}
