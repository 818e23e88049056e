#include "learn/LearnTexts.h"

#include <cctype>
#include <cstdio>

#include "irformats/NecFrame.h"
#include "learn/LearnFlow.h"
#include "records/RawIrRecords.h"

namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

std::string NecCodeText(const std::string& code)
{
    const std::optional<NecFrame> frame = DecodeNecText(code);
    if (!frame)
        return code;
    if (frame->failedLearn)
        return code +
               " (valor de un aprendizaje fallido, no es un c\xF3"
               "digo)";
    return code + " (direcci\xF3n " + Hex(frame->address, frame->extendedAddress ? 4 : 2) + ", comando " +
           Hex(frame->command, 2) + ")";
}

} // namespace

std::string LearnItem(const RecordKind& kind, const Row& row)
{
    return kind.Letter() + (row.size() > 1 ? row[1] : std::string());
}

std::string LearnNoticeText(const RecordKind& kind, const Row& row)
{
    const std::string label = row.empty() ? std::string() : row[0];
    return "Apunte el control remoto al controlador y pulse la tecla de \xAB" + label + "\xBB (" +
           LearnItem(kind, row) + ")";
}

std::string LearntStatusText(const RecordKind& kind, const Row& row, const Row* same)
{
    const std::string& code = LearntCode(kind, row);
    std::string text =
        LearnItem(kind, row) + " aprendido: " + (kind.Letter() == 'C' ? RawCodeSizeText(code) : NecCodeText(code));
    if (same)
        text += ", igual a " + LearnItem(kind, *same) + " " + (*same)[0];
    return text;
}

std::string LearnFailedStatusText(const RecordKind& kind, const Row& row, bool controllerFailed)
{
    return LearnItem(kind, row) + (controllerFailed ? ": el aprendizaje fall\xF3"
                                                    : ": el controlador no aprendi\xF3 ning\xFAn c\xF3"
                                                      "digo");
}

std::optional<std::size_t> RowWithSameCode(const RecordKind& kind, const Rows& rows, std::size_t index)
{
    if (index >= rows.size() || !RowHasCode(kind, rows[index]))
        return std::nullopt;
    const std::string code = Upper(LearntCode(kind, rows[index]));
    for (std::size_t other = 0; other < rows.size(); ++other) {
        if (other != index && RowHasCode(kind, rows[other]) && Upper(LearntCode(kind, rows[other])) == code)
            return other;
    }
    return std::nullopt;
}
