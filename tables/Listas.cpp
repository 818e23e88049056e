#include "tables/Listas.h"

#include <stdexcept>
#include <string>

#include <wx/grid.h>

#include "program/LabelMap.h"
#include "records/RecordKind.h"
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
#include "tables/LoadMessages.h"
#include "tables/UndoHistory.h"
#include "records/BadLineReport.h"

std::vector<Lista*> Listas;

namespace {

// The table editor of one record kind.
Lista* CreateTableFor(const RecordKind& kind, wxWindow* parent)
{
    switch (kind.Letter()) {
    case 'B':
        return new ListaBotones(parent);
    case 'M':
        return new ListaMacros(parent);
    case 'N':
        return new ListaComandosIRNEC(parent);
    case 'C':
        return new ListaComandosIRCrudos(parent);
    case 'S':
        return new ListaComandosSerial(parent);
    case 'V':
        return new ListaVelocidadesSerial(parent);
    case 'A':
        return new ListaAliasIR(parent);
    case 'R':
        return new ListaParametrosRemotos(parent);
    }
    throw std::logic_error(std::string("no table editor for the record kind ") + kind.Letter());
}

} // namespace

void CreateListas(wxWindow* parent)
{
    // The order of the kinds is the core's.
    std::vector<Lista*> tables;
    for (const RecordKind* kind : AllRecordKinds())
        tables.push_back(CreateTableFor(*kind, parent));
    Listas = std::move(tables);
    ResetEditHistory();
}

void LoadAllFromProgram(const ProgramLines& lines, const std::vector<std::size_t>& fileLines)
{
    LoadMessages collected;
    for (Lista* table : Listas)
        table->LoadFromProgram(lines);
    ShowBadLines(NumberedBadLines(lines, fileLines, collected.Collected()));
}

void MergeAllFromProgram(const ProgramLines& lines, const std::vector<std::size_t>& fileLines)
{
    LoadMessages collected;
    for (Lista* table : Listas)
        table->MergeFromProgram(lines);
    ShowBadLines(NumberedBadLines(lines, fileLines, collected.Collected()));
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
    for (Lista* table : Listas)
        table->Validate();
}

ProgramLines CollectProgramLines(bool excludeLabels)
{
    ProgramLines lines;
    for (Lista* table : Listas) {
        table->FinishEdit();
        for (std::string& line : table->SaveToProgram()) {
            if (excludeLabels && IsLabelLine(line))
                continue;
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::vector<std::string_view> CollectProgramText()
{
    std::vector<std::string_view> parts;
    for (Lista* table : Listas) {
        table->FinishEdit();
        parts.push_back(table->ProgramText());
    }
    parts.push_back("\r"); // the empty line after the program
    return parts;
}
