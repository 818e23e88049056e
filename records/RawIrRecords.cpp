#include "records/RawIrRecords.h"

#include <cctype>
#include <cstddef>

#include "program/TextSplit.h"
#include "records/LabelledRecordKind.h"
#include "records/RecordLine.h"

namespace {

const std::string& CodeOf(const Row& row)
{
    return row.size() > kRawIrCodeField ? row[kRawIrCodeField] : EmptyRawCode();
}

class RawIrKind : public LabelledRecordKind {
public:
    RawIrKind() : LabelledRecordKind('C', "N\xFAmero de comando", "IRCRUDO") {}

    std::string Title() const override { return "LISTA DE COMANDOS INFRARROJOS CRUDOS"; }
    Rgb Background() const override { return {233, 233, 255}; }
    int HiddenFields() const override { return 1; }
    bool TakesMerge() const override { return true; }

    Row NewRow() const override { return {"", "", "", RawCodeSizeText(EmptyRawCode()), EmptyRawCode()}; }

protected:
    std::vector<ColumnDef> FieldColumns() const override
    {
        return {{ColumnKind::Button, "Aprender", {}, false},
                {ColumnKind::Text,
                 "C\xF3"
                 "digo",
                 {},
                 true}};
    }

    // A line of exactly a number and a code is a row, whatever its code;
    // any other is a bad line, told as such (never read as an empty code).
    std::optional<Row> ReadFields(const std::string&, const std::vector<std::string>& pieces) const override
    {
        if (pieces.size() != 2)
            return std::nullopt;
        return Row{"", RawCodeSizeText(pieces[1]), pieces[1]};
    }

    // The rows read keep their codes; those that cannot be sent are told.
    void Load(const ProgramLines& lines, Rows& rows, Messages& messages) const override
    {
        const std::size_t first = rows.size();
        LabelledRecordKind::Load(lines, rows, messages);
        const Rows added(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end());
        for (std::string& message : BadRawCodeMessages(added))
            messages.push_back(std::move(message));
    }

    std::string FieldsText(const Row& row) const override { return CodeOf(row); }

    void AddFieldChecks(int, std::vector<CellCheck>&) const override {}
};

} // namespace

const RecordKind& RawIrRecords()
{
    static const RawIrKind kind;
    return kind;
}

const std::string& EmptyRawCode()
{
    static const std::string code(1024, 'F');
    return code;
}

bool IsSendableRawCode(const std::string& code)
{
    if (code.size() != EmptyRawCode().size())
        return false;
    for (const char c : code) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

const char* const kSavedWithBadRawCodes =
    "El programa se guard\xF3 con esas filas tal como estaban; no se puede grabar en el controlador hasta "
    "corregirlas.";

Messages BadRawCodeMessages(const Rows& rows)
{
    Messages messages;
    for (const Row& row : rows) {
        const std::string& code = CodeOf(row);
        if (IsSendableRawCode(code))
            continue;
        const std::string what = code.size() != EmptyRawCode().size()
                                     ? "tiene " + std::to_string(code.size()) + " caracteres"
                                     : std::string("tiene caracteres que no son d\xEDgitos hexadecimales");
        messages.push_back(RawIrRecords().Title() + ", comando " + row[1] + ": el c\xF3" + "digo crudo " + what +
                           " y debe tener 1024 d\xEDgitos hexadecimales. Vuelva a aprenderlo o borre la fila "
                           "antes de grabar el programa en el controlador.");
    }
    return messages;
}

std::string RawCodeSizeText(const std::string& code)
{
    if (!IsSendableRawCode(code))
        return "no v\xE1lido";
    const bool empty =
        code.empty() || (code.size() >= 2 && (code[0] == 'F' || code[0] == 'f') && (code[1] == 'F' || code[1] == 'f'));
    if (empty)
        return "vac\xEDo";
    const std::size_t bytes = code.size() / 2;
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

void SetRawCode(Row& row, const std::string& code)
{
    if (row.size() <= kRawIrCodeField)
        row.resize(kRawIrCodeField + 1);
    row[kRawIrSizeColumn] = RawCodeSizeText(code);
    row[kRawIrCodeField] = code;
}

std::string RawIrLearnCommand(const std::string& number)
{
    return "C" + number;
}

std::string RawIrLearnFailureCode(const std::string& current)
{
    return current.empty() ? EmptyRawCode() : current;
}

void ApplyRawIrLearnText(const std::string& text, Row& row, Messages& messages)
{
    const std::vector<std::string> pieces = SplitAtSpaces(text.empty() ? text : text.substr(1));
    if (pieces.size() != 2) {
        messages.push_back(BadLineMessage(text));
        return;
    }
    SetRawCode(row, pieces[1]);
}
