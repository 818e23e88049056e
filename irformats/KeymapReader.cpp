// Linux remote keymaps (.toml): [[protocols]] blocks with protocol "nec" and
// a variant, then [protocols.scancodes] lines 0xSCAN = "KEY_NAME".
//   nec   0xAACC     -> AA, ~AA, CC, ~CC
//   necx  0xAAaaCC   -> AA, aa, CC, ~CC
//   nec32 0xaaAAccCC -> AA, aa, CC, cc
#include "irformats/NecFrame.h"
#include "irformats/SourceReaders.h"

namespace {

// One [[protocols]] block, with line at its header. Each Key keeps the scancode text and key name
// as written and the line they came from.
struct KeymapBlock {
    int line = 0;
    std::string name, protocol, variant;
    struct Key {
        int line;
        std::string scancode, key;
    };
    std::vector<Key> keys;
};

// Strips surrounding quotes by cutting at the next quote of the same kind, so anything after it,
// such as a comment, is dropped: "KEY_POWER" # x gives KEY_POWER. Without a closing quote, find
// gives npos and the rest of the text after the opening quote is kept. Escapes are not handled.
std::string TomlString(const std::string& value)
{
    std::string text = TrimSpace(value);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\''))
        text = text.substr(1, text.find(text.front(), 1) - 1);
    return text;
}

// Any other "[...]" line ends scancode mode unless it is exactly [protocols.scancodes]. Lines
// before the first block, and header keys other than name, protocol and variant, are ignored.
// Protocol and variant are lowercased; scancode key names are not.
std::vector<KeymapBlock> ReadBlocks(const std::vector<SourceLine>& lines)
{
    std::vector<KeymapBlock> blocks;
    bool inScancodes = false;
    for (const SourceLine& line : lines) {
        const std::string text = TrimSpace(line.text);
        if (text.empty() || text[0] == '#')
            continue;
        if (text == "[[protocols]]") {
            blocks.push_back({});
            blocks.back().line = line.number;
            inScancodes = false;
            continue;
        }
        if (text[0] == '[') {
            inScancodes = text == "[protocols.scancodes]";
            continue;
        }
        const std::size_t equals = text.find('=');
        if (blocks.empty() || equals == std::string::npos)
            continue;
        const std::string key = TrimSpace(text.substr(0, equals));
        const std::string value = TomlString(text.substr(equals + 1));
        KeymapBlock& block = blocks.back();
        if (inScancodes)
            block.keys.push_back({line.number, key, value});
        else if (key == "name")
            block.name = value;
        else if (key == "protocol")
            block.protocol = AsciiLower(value);
        else if (key == "variant")
            block.variant = AsciiLower(value);
    }
    return blocks;
}

// Chooses the byte layout from the variant. An empty or "nec" variant chooses by size. For
// example, 0x04FB08 is above 0xFFFF, so it becomes necx, with wire bytes 04, FB, 08, F7. An
// explicit variant whose limit the scan exceeds, or an unknown variant, fails.
bool CodeOfScancode(const std::string& variant, unsigned long long scan, uint32_t& code)
{
    const auto byte = [&](int shift) { return static_cast<uint8_t>(scan >> shift); };
    // The kernel gives a frame the shortest scancode that holds it, so a
    // plain "nec" keymap also lists extended and 32-bit codes.
    std::string kind = variant;
    if (kind.empty() || kind == "nec")
        kind = scan <= 0xFFFF ? "nec" : scan <= 0xFFFFFF ? "necx" : "nec32";
    if (kind == "nec" && scan <= 0xFFFF)
        code = NecCodeFromWireBytes(byte(8), static_cast<uint8_t>(~byte(8)), byte(0), static_cast<uint8_t>(~byte(0)));
    else if (kind == "necx" && scan <= 0xFFFFFF)
        code = NecCodeFromWireBytes(byte(16), byte(8), byte(0), static_cast<uint8_t>(~byte(0)));
    else if (kind == "nec32" && scan <= 0xFFFFFFFF)
        code = NecCodeFromWireBytes(byte(16), byte(24), byte(0), byte(8));
    else
        return false;
    return true;
}

// The prefix test is case-sensitive, so "KEY_POWER" gives "POWER" but "key_power" stays as it is.
std::string KeyName(const std::string& key)
{
    return key.rfind("KEY_", 0) == 0 ? key.substr(4) : key;
}

} // namespace

void ReadLinuxKeymap(const std::vector<SourceLine>& lines, SourceReading& reading)
{
    const std::string file = ShownFileName(reading.fileName);
    for (const KeymapBlock& block : ReadBlocks(lines)) {
        const std::string blockName = SourceTextToCp1252(block.name);
        // A non-NEC block is refused as a whole with one refusal, which counts the keys it held.
        if (block.protocol != "nec") {
            reading.refusals.push_back({SourcePlace(file, block.line, blockName),
                                        "protocolo " + SourceTextToCp1252(block.protocol) + ": no es NEC; " +
                                            std::to_string(block.keys.size()) + " teclas sin importar"});
            continue;
        }
        for (const KeymapBlock::Key& key : block.keys) {
            const std::string name = SourceTextToCp1252(KeyName(key.key));
            const std::string place = SourcePlace(file, key.line, name);
            unsigned long long scan;
            uint32_t code;
            // A failure in either step refuses only this key; the other keys of the block are
            // still read.
            if (!ParseUnsigned(key.scancode, scan) || !CodeOfScancode(block.variant, scan, code)) {
                reading.refusals.push_back({place,
                                            "c\xF3"
                                            "digo " +
                                                SourceTextToCp1252(key.scancode) + " no v\xE1lido para la variante " +
                                                (block.variant.empty() ? "nec" : block.variant)});
                continue;
            }
            ImportedCode imported;
            imported.name = name;
            imported.place = place;
            imported.code = code;
            reading.codes.push_back(imported);
        }
    }
}
