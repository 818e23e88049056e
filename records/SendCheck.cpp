#include "records/SendCheck.h"

#include "program/CellRules.h"
#include "program/TextSplit.h"
#include "records/RawIrRecords.h"

Messages CellFaultMessages(const ProgramDocument& document, const DocumentFault& fault)
{
    const RecordKind& kind = document.Kind(fault.table);
    const std::vector<ColumnDef> columns = kind.Columns();
    const int col = fault.fault.col;
    const std::string header = col >= 0 && col < static_cast<int>(columns.size())
                                   ? Trim(columns[static_cast<std::size_t>(col)].header)
                                   : std::to_string(col + 1);
    return {fault.fault.message, CellPlace(kind.Title(), fault.fault.row + 1, header)};
}

Messages BadRawCodeMessages(const ProgramDocument& document)
{
    Messages messages;
    for (int table = 0; table < document.TableCount(); ++table) {
        if (&document.Kind(table) != &RawIrRecords())
            continue;
        for (std::string& message : BadRawCodeMessages(document.Table(table)))
            messages.push_back(std::move(message));
    }
    return messages;
}

Messages UnsendableProgram(const ProgramDocument& document)
{
    Messages messages;
    if (const std::optional<DocumentFault> fault = document.Validate())
        messages = CellFaultMessages(document, *fault);
    for (std::string& message : BadRawCodeMessages(document))
        messages.push_back(std::move(message));
    return messages;
}

Messages UnsendableLines(const ProgramLines& lines)
{
    ProgramDocument document;
    Messages messages;
    document.LoadAll(lines, messages);
    // Loading already told the raw codes; the check tells them once more.
    Messages unread;
    const Messages badCodes = BadRawCodeMessages(document);
    for (std::string& message : messages) {
        bool told = false;
        for (const std::string& badCode : badCodes)
            told = told || message == badCode;
        if (!told)
            unread.push_back(std::move(message));
    }
    for (std::string& message : UnsendableProgram(document))
        unread.push_back(std::move(message));
    return unread;
}
