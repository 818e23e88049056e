#include "irformats/NecFrame.h"
#include "review/ReviewChecks.h"
#include "records/NecRecords.h"
#include "records/RawIrRecords.h"

namespace {

const int kAliasCodeColumn = 2;

std::string HexByteText(unsigned value)
{
    const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[(value >> 4) & 0xF] + digits[value & 0xF];
}

void FindDoubtfulNecCodes(int table, int column, const Rows& rows, Findings& findings)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto frame = DecodeNecText(rows[r][column]);
        if (!frame)
            continue; // the cell rule reports it
        const int row = static_cast<int>(r);
        if (frame->failedLearn)
            findings.push_back({Severity::Error, table, row, column,
                                "FFFFFFFF es lo que deja un aprendizaje fallido, no un c\xF3"
                                "digo: el "
                                "controlador no emitir\xE1 nada \xFAtil. Vuelva a aprender el c\xF3"
                                "digo."});
        else if (!frame->commandInverted)
            findings.push_back({Severity::Warning, table, row, column,
                                "El byte de comando (" + HexByteText(frame->wireBytes[2]) +
                                    ") no est\xE1 seguido de su inverso: un receptor NEC est\xE1ndar "
                                    "ignora esta trama. Compruebe el c\xF3"
                                    "digo o vuelva a aprenderlo."});
    }
}

void FindRawCodesToLearn(int table, const Rows& rows, Findings& findings)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& code =
            static_cast<int>(rows[r].size()) > kRawIrCodeField ? rows[r][kRawIrCodeField] : EmptyRawCode();
        const int row = static_cast<int>(r);
        if (!IsSendableRawCode(code))
            findings.push_back({Severity::Error, table, row, kRawIrLearnColumn,
                                "El c\xF3"
                                "digo crudo no tiene 1024 d\xEDgitos hexadecimales: el "
                                "controlador no lo acepta. Vuelva a aprenderlo."});
        else if (code == EmptyRawCode())
            findings.push_back({Severity::Warning, table, row, kRawIrLearnColumn,
                                "El comando no tiene c\xF3"
                                "digo crudo todav\xED"
                                "a: el controlador no "
                                "emitir\xE1 nada. Use \xAB"
                                "Aprender\xBB."});
    }
}

} // namespace

void FindDoubtfulCodes(const ProgramView& program, Findings& findings)
{
    for (std::size_t t = 0; t < program.size(); ++t) {
        const int table = static_cast<int>(t);
        switch (program[t].kind->Letter()) {
        case 'N':
            FindDoubtfulNecCodes(table, kNecCodeColumn, *program[t].rows, findings);
            break;
        case 'A':
            FindDoubtfulNecCodes(table, kAliasCodeColumn, *program[t].rows, findings);
            break;
        case 'C':
            FindRawCodesToLearn(table, *program[t].rows, findings);
            break;
        default:
            break;
        }
    }
}
