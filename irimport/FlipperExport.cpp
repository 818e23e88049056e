#include "irimport/FlipperExport.h"

#include <cstdio>

#include "irformats/LabelCleanup.h"
#include "irformats/NecFrame.h"
#include "records/ProgramDocument.h"

namespace {

std::string HexBytes(uint8_t first, uint8_t second)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X 00 00", first, second);
    return text;
}

// Printable ASCII for the file's name field.
std::string AsciiName(const std::string& label)
{
    std::string name;
    for (char c : CleanLabel(label)) {
        const auto byte = static_cast<unsigned char>(c);
        name += byte == 0xD1 ? 'N' : byte == 0xF1 ? 'n' : byte < 0x80 ? c : '_';
    }
    return name;
}

} // namespace

std::vector<ExportedCode> CodesToExport(const ProgramDocument& document, Messages& skipped)
{
    std::vector<ExportedCode> codes;
    for (int t = 0; t < document.TableCount(); ++t) {
        const char kind = document.Kind(t).Letter();
        if (kind != 'N' && kind != 'A')
            continue;
        const Rows& rows = document.Table(t);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
            const std::string item = std::string(1, kind) + row[1];
            const auto frame = DecodeNecText(row[2]);
            if (!frame || frame->failedLearn) {
                skipped.push_back("No exportado: " + document.Kind(t).Title() + ", fila " + std::to_string(r + 1) +
                                  " (" + item +
                                  "): el c\xF3"
                                  "digo \xAB" +
                                  row[2] +
                                  "\xBB no es un c\xF3"
                                  "digo NEC");
                continue;
            }
            codes.push_back({AsciiName(row[0]).empty() ? item : row[0], frame->code});
        }
    }
    return codes;
}

std::string FlipperIrText(const std::vector<ExportedCode>& codes)
{
    std::string text = "Filetype: IR signals file\nVersion: 1\n";
    for (const ExportedCode& exported : codes) {
        const NecFrame frame = DecodeNecCode(exported.code);
        const auto& b = frame.wireBytes;
        const bool standard = !frame.extendedAddress && frame.commandInverted;
        text += "#\nname: " + AsciiName(exported.name) + "\ntype: parsed\n";
        if (standard)
            text += "protocol: NEC\naddress: " + HexBytes(b[0], 0) + "\ncommand: " + HexBytes(b[2], 0) + "\n";
        else
            text += "protocol: NECext\naddress: " + HexBytes(b[0], b[1]) + "\ncommand: " + HexBytes(b[2], b[3]) + "\n";
    }
    return text;
}
