#include "tables/Listas.h"

#include <stdexcept>
#include <string>

#include <wx/grid.h>

#include "program/ProgramFile.h"
#include "records/NewProgram.h"
#include "records/ProgramDocument.h"
#include "records/RawIrRecords.h"
#include "tables/BadLinesDialog.h"
#include "tables/Lista.h"
#include "tables/ListaAliasIR.h"
#include "tables/ListaBotones.h"
#include "tables/ListaComandosIRCrudos.h"
#include "tables/ListaComandosIRNEC.h"
#include "tables/ListaComandosSerial.h"
#include "tables/ListaMacros.h"
#include "tables/ListaParametrosRemotos.h"
#include "tables/ListaVelocidadesSerial.h"
#include "tables/UndoHistory.h"
#include "records/BadLineReport.h"
#include "records/LabelledRecordKind.h"
#include "records/UnreadLines.h"

std::vector<Lista*> Listas;

namespace {

// The table editor of the document's table `table`.
Lista* CreateTableFor(ProgramDocument& document, int table, wxWindow* parent)
{
    const RecordKind& kind = document.Kind(table);
    switch (kind.Letter()) {
    case 'B':
        return new ListaBotones(parent, document, table);
    case 'M':
        return new ListaMacros(parent, document, table);
    case 'N':
        return new ListaComandosIRNEC(parent, document, table);
    case 'C':
        return new ListaComandosIRCrudos(parent, document, table);
    case 'S':
        return new ListaComandosSerial(parent, document, table);
    case 'V':
        return new ListaVelocidadesSerial(parent, document, table);
    case 'A':
        return new ListaAliasIR(parent, document, table);
    case 'R':
        return new ListaParametrosRemotos(parent, document, table);
    }
    throw std::logic_error(std::string("no table editor for the record kind ") + kind.Letter());
}

// Each table's kind reads the lines into its rows, in registry order.
std::vector<Renumbered> ReadIntoTables(const ProgramLines& lines, const std::vector<std::size_t>& fileLines,
                                       bool merging)
{
    Messages messages;
    std::vector<Renumbered> renumbered;
    for (Lista* table : Listas)
        table->ReadLines(lines, messages, merging ? &renumbered : nullptr);
    ShowBadLines(NumberedBadLines(lines, fileLines, messages, UnreadLines(lines)));
    return renumbered;
}

} // namespace

void CreateListas(wxWindow* parent, ProgramDocument& document)
{
    std::vector<Lista*> tables;
    for (int table = 0; table < document.TableCount(); ++table)
        tables.push_back(CreateTableFor(document, table, parent));
    Listas = std::move(tables);
    ResetEditHistory();
}

void ReplaceAllTables(NewProgram& program)
{
    ClearAllRows();
    ProgramDocument& document = program.document;
    for (Lista* table : Listas) {
        for (int index = 0; index < document.TableCount(); ++index) {
            if (&document.Kind(index) == &table->Kind())
                table->TakeRows(std::move(document.Table(index)));
        }
    }
    ShowBadLines(program.BadLinesReport());
}

std::vector<std::string> SharedNumberWarnings()
{
    std::vector<std::string> warnings;
    for (const Lista* table : Listas) {
        if (!dynamic_cast<const LabelledRecordKind*>(&table->Kind()))
            continue;
        for (std::string& warning : ::SharedNumberWarnings(table->Kind(), table->CurrentRows()))
            warnings.push_back(std::move(warning));
    }
    return warnings;
}

void LoadAllFromProgram(const ProgramLines& lines, const std::vector<std::size_t>& fileLines)
{
    ReadIntoTables(lines, fileLines, false);
}

std::vector<Renumbered> MergeAllFromProgram(const ProgramLines& lines, const std::vector<std::size_t>& fileLines)
{
    return ReadIntoTables(lines, fileLines, true);
}

void ClearAllRows()
{
    for (Lista* table : Listas)
        table->ClearRows();
}

bool AnyModified()
{
    for (Lista* table : Listas) {
        table->FinishEdit();
        if (table->IsModified())
            return true;
    }
    return false;
}

void SetAllModified(bool flag)
{
    for (Lista* table : Listas)
        table->SetModified(flag);
    // Cleared flags mean the tables are the saved program: undo finds it again.
    if (flag)
        NotifyEditListener();
    else
        MarkEditsSaved();
}

void ValidateAll()
{
    // Every edit in progress ends and is stored before anything is checked.
    for (Lista* table : Listas)
        table->GetGrid()->DisableCellEditControl();
    if (Listas.empty())
        return;
    wxGrid* first = Listas.front()->GetGrid();
    first->SetFocus();
    if (first->GetNumberRows() > 0 && first->GetNumberCols() > 0)
        first->SetGridCursor(0, 0);
    std::vector<TableToCheck> tables;
    for (const Lista* table : Listas)
        tables.push_back(table->ToCheck());
    const std::optional<FailingCheck> failing = FirstFailingCheck(tables);
    const std::size_t firstFailing = failing ? static_cast<std::size_t>(failing->table) : Listas.size();
    // The failing table puts the cursor on the cell and throws its message.
    for (std::size_t i = firstFailing; i < Listas.size(); ++i)
        Listas[i]->Validate();
}

std::vector<std::string> BadRawCodesInTables()
{
    std::vector<std::string> messages;
    for (const Lista* table : Listas) {
        if (&table->Kind() != &RawIrRecords())
            continue;
        for (std::string& message : BadRawCodeMessages(table->CurrentRows()))
            messages.push_back(std::move(message));
    }
    return messages;
}

ProgramLines CollectProgramLines(bool excludeLabels)
{
    std::vector<ProgramLines> tables;
    for (Lista* table : Listas) {
        table->FinishEdit();
        tables.push_back(table->SaveToProgram());
    }
    return JoinTableLines(std::move(tables), excludeLabels);
}

std::vector<std::string_view> CollectProgramText()
{
    std::vector<std::string_view> parts;
    for (Lista* table : Listas) {
        table->FinishEdit();
        parts.push_back(table->ProgramText());
    }
    parts.push_back(kProgramFileEnd);
    return parts;
}
