#include "irformats/SourceFormat.h"

#include <algorithm>

#include "irformats/SourceReaders.h"

namespace {

struct FormatEntry {
    const char* name;
    SourceReader read;
};

const FormatEntry kFormats[] = {
    {"flipper", ReadFlipperIr},         {"lirc", ReadLircConf},
    {"pronto", ReadProntoHex},          {"irdb", ReadIrdbCsv},
    {"keymap", ReadLinuxKeymap},        {"sendir", ReadGlobalCacheSendir},
    {"broadlink", ReadBroadlinkBase64}, {"tasmota", ReadTasmotaJson},
};

// The part of a line after an optional "name:" or "name," before the code.
std::string AfterName(const std::string& text)
{
    const std::size_t colon = text.find(':');
    return TrimSpace(colon == std::string::npos ? text : text.substr(colon + 1));
}

bool LooksLikePronto(const std::string& text)
{
    const auto words = SplitWords(AfterName(text));
    if (words.size() < 4)
        return false;
    for (const std::string& word : words) {
        unsigned long long value;
        if (word.size() != 4 || !ParseUnsigned("0x" + word, value))
            return false;
    }
    return true;
}

bool LooksLikeBroadlink(const std::string& text)
{
    std::string packet;
    if (!DecodeBase64(BroadlinkPacketText(AfterName(text)), packet) || packet.size() < 8)
        return false;
    const auto type = static_cast<unsigned char>(packet[0]);
    return type == 0x26 || type == 0xB2 || type == 0xD7;
}

bool LooksLikeIrdbCsv(const std::string& text)
{
    const std::string lower = AsciiLower(text);
    return lower.rfind("functionname,protocol", 0) == 0 ||
           (std::count(text.begin(), text.end(), ',') == 4 && lower.find(",nec") != std::string::npos);
}

} // namespace

const std::vector<std::string>& SourceFormatNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const FormatEntry& entry : kFormats)
            list.push_back(entry.name);
        return list;
    }();
    return names;
}

bool IsSourceFormatName(const std::string& name)
{
    const auto& names = SourceFormatNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string RecogniseSourceFormat(const std::string& bytes)
{
    const auto lines = SplitSourceLines(bytes);
    std::vector<std::string> texts;
    for (const SourceLine& line : lines) {
        const std::string text = TrimSpace(line.text);
        if (!text.empty())
            texts.push_back(text);
    }
    if (texts.empty())
        return {};
    // Comment lines may stand before a Flipper file's header.
    const auto header = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t[0] != '#'; });
    if (header != texts.end() && AsciiLower(*header).rfind("filetype:", 0) == 0)
        return "flipper";
    const auto any = [&](auto test) { return std::any_of(texts.begin(), texts.end(), test); };
    if (any([](const std::string& t) { return AsciiLower(t).rfind("begin remote", 0) == 0; }))
        return "lirc";
    if (any([](const std::string& t) { return t == "[[protocols]]"; }))
        return "keymap";
    if (any([](const std::string& t) { return AsciiLower(t).find("\"protocol\"") != std::string::npos; }))
        return "tasmota";
    if (any([](const std::string& t) { return AsciiLower(t).find("sendir,") != std::string::npos; }))
        return "sendir";
    if (any([](const std::string& t) { return t[0] != '#' && LooksLikeIrdbCsv(t); }))
        return "irdb";
    if (any([](const std::string& t) { return t[0] != '#' && LooksLikePronto(t); }))
        return "pronto";
    if (any([](const std::string& t) { return t[0] != '#' && LooksLikeBroadlink(t); }))
        return "broadlink";
    return {};
}

SourceReading ReadSourceBytes(const std::string& fileName, const std::string& bytes, const std::string& format)
{
    SourceReading reading;
    reading.fileName = fileName;
    reading.format = format.empty() ? RecogniseSourceFormat(bytes) : format;
    for (const FormatEntry& entry : kFormats) {
        if (reading.format == entry.name) {
            entry.read(SplitSourceLines(bytes), reading);
            if (reading.codes.empty() && reading.refusals.empty())
                reading.refusals.push_back({ShownFileName(fileName),
                                            "el archivo no contiene ning\xFAn c\xF3"
                                            "digo"});
            return reading;
        }
    }
    reading.format.clear();
    reading.refusals.push_back({ShownFileName(fileName), "formato no reconocido"});
    return reading;
}

SourceReading ReadSource(const std::string& fileName, const std::string& format)
{
    std::string bytes;
    if (!ReadSourceFile(fileName, bytes)) {
        SourceReading reading;
        reading.fileName = fileName;
        reading.refusals.push_back({ShownFileName(fileName), "no se puede leer el archivo"});
        return reading;
    }
    return ReadSourceBytes(fileName, bytes, format);
}
