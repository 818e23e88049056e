#include "tables/RecordLista.h"
#include "records/RowNumbers.h"

#include "learn/LearnFlow.h"
#include "tables/LearnRow.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "wxtext/CellChecker.h"
#include "wxtext/ShellServices.h"
#include "program/CellRules.h"
#include "program/SintaxErrorException.h"
#include "program/ProgramFile.h"
#include "wxtext/WxText.h"
#include "tables/CellInView.h"
#include "tables/ListaGridTable.h"
#include "tables/RowCommands.h"

namespace {

// The choice texts of every kind, built once and kept for the program's life:
// the choice editors and ColumnSpec point into them.
const std::vector<std::vector<wxString>>& ChoiceTexts(const RecordKind& kind)
{
    static std::map<const RecordKind*, std::vector<std::vector<wxString>>> byKind;
    auto found = byKind.find(&kind);
    if (found != byKind.end())
        return found->second;
    std::vector<std::vector<wxString>> texts;
    for (const ColumnDef& column : kind.Columns()) {
        std::vector<wxString> choices;
        for (const std::string& choice : column.choices)
            choices.push_back(ToWx(choice));
        texts.push_back(std::move(choices));
    }
    return byKind.emplace(&kind, std::move(texts)).first->second;
}

std::vector<ColumnSpec> ColumnSpecs(const RecordKind& kind)
{
    const std::vector<std::vector<wxString>>& choiceTexts = ChoiceTexts(kind);
    std::vector<ColumnSpec> declared;
    const std::vector<ColumnDef> defs = kind.Columns();
    for (size_t i = 0; i < defs.size(); ++i) {
        ColumnSpec column;
        column.kind = defs[i].kind;
        column.header = ToWx(defs[i].header);
        column.readOnly = defs[i].readOnly;
        if (defs[i].kind == ColumnKind::Choice && !choiceTexts[i].empty()) {
            column.choiceCount = static_cast<int>(choiceTexts[i].size());
            column.choices = choiceTexts[i].data();
        }
        declared.push_back(column);
    }
    return declared;
}

} // namespace

RecordLista::RecordLista(wxWindow* parent, const RecordKind& kind)
    : RecordLista(parent, std::make_unique<ProgramDocument>(std::vector<const RecordKind*>{&kind}))
{
}

RecordLista::RecordLista(wxWindow* parent, std::unique_ptr<ProgramDocument> own)
    : Lista(parent),
      ownDocument(std::move(own)),
      document(*ownDocument),
      index(0),
      kind(document.Kind(0)),
      columns(ColumnSpecs(kind))
{
    Build();
}

RecordLista::RecordLista(wxWindow* parent, ProgramDocument& document, int table)
    : Lista(parent), document(document), index(table), kind(document.Kind(table)), columns(ColumnSpecs(kind))
{
    Build();
}

void RecordLista::Build()
{
    BuildLayout(document.Table(index));
    const Rgb colour = kind.Background();
    grid->SetDefaultCellBackgroundColour(wxColour(colour.red, colour.green, colour.blue));
    // New rows: every shown cell empty, hidden fields as the kind's new row has them.
    Row blank = kind.NewRow();
    for (std::size_t field = 0; field < blank.size() && field < columns.size(); ++field)
        blank[field].clear();
    GridTable().SetBlankRow(std::move(blank));
    ShowDocumentRows();
    Relayout();
}

wxString RecordLista::GetTitle() const
{
    return ToWx(kind.Title());
}

std::vector<ColumnSpec> RecordLista::GetColumns() const
{
    return columns;
}

bool RecordLista::HasTestColumn() const
{
    return kind.HasTestColumn();
}

bool RecordLista::HasRowButtons() const
{
    return kind.HasRowButtons();
}

bool RecordLista::HasLearnEmptyButton() const
{
    return KindLearns(kind);
}

void RecordLista::OnLearnEmpty()
{
    LearnEmptyRows(*this);
}

const char* RecordLista::GetLegend() const
{
    return kind.Legend();
}

void RecordLista::AddRow()
{
    const Row fields = NewNumberedRow(kind, CurrentRows());
    ReplaceRows(CurrentRows().size(), 0, {fields});
}

void RecordLista::DeleteRows(const std::vector<int>& rows)
{
    ::DeleteRows(*this, rows);
}

void RecordLista::RunRowCommand(RowCommand command)
{
    switch (command) {
    case RowCommand::InsertAbove:
        InsertRowAbove(*this);
        break;
    case RowCommand::Duplicate:
        DuplicateRow(*this);
        break;
    case RowCommand::MoveUp:
        MoveRow(*this, -1);
        break;
    case RowCommand::MoveDown:
        MoveRow(*this, 1);
        break;
    }
}

void RecordLista::CopyRows()
{
    CopyRowsToClipboard(*this);
}

void RecordLista::PasteRows()
{
    PasteRowsFromClipboard(*this);
}

void RecordLista::ClearRows()
{
    Lista::ClearRows();
    const Rows initial = kind.InitialRows();
    if (initial.empty())
        return;
    WriteRows(initial);
    Relayout();
}

void RecordLista::LoadFromProgram(const ProgramLines& lines)
{
    ReadIntoRows([&](Rows& rows, Messages& messages) { kind.Load(lines, rows, messages); });
}

void RecordLista::MergeFromProgram(const ProgramLines& lines)
{
    if (!kind.TakesMerge())
        return;
    ReadIntoRows([&](Rows& rows, Messages& messages) { kind.Merge(lines, rows, messages); });
}

void RecordLista::ReadIntoRows(const std::function<void(Rows&, Messages&)>& read)
{
    Rows rows = ReadRows();
    Messages messages;
    read(rows, messages);
    TakeRows(std::move(rows));
    ShowMessages(messages);
}

void RecordLista::ReadLines(const ProgramLines& lines, Messages& messages, std::vector<Renumbered>* renumbered)
{
    if (renumbered && !kind.TakesMerge())
        return;
    if (renumbered)
        document.MergeTable(index, lines, messages, *renumbered);
    else
        document.LoadTable(index, lines, messages);
    ShowDocumentRows();
    Relayout();
}

void RecordLista::TakeRows(Rows rows)
{
    document.Table(index) = std::move(rows);
    ShowDocumentRows();
    Relayout();
}

ProgramLines RecordLista::SaveToProgram()
{
    return kind.Save(CurrentRows());
}

TableToCheck RecordLista::ToCheck() const
{
    return {&kind, &CurrentRows(), Lost()};
}

bool RecordLista::Validate()
{
    // The check must see what the user typed last, as saving will.
    FinishEdit();
    const Rows& rows = CurrentRows();
    const LostCharacters lost = Lost();
    for (const CellCheck& check : kind.Checks(rows)) {
        if (!CheckFails(check, rows, lost))
            continue;
        // The checker reads the cell again, puts the cursor on it and throws;
        // the window that stacks the tables scrolls to it.
        CellChecker checker(*grid, FromWx(GetTitle()));
        try {
            checker.Check(check);
        } catch (const SintaxErrorException&) {
            ScrollCellIntoView(*grid, check.row, check.col);
            throw;
        }
    }
    return true;
}

LostCharacters RecordLista::Lost() const
{
    return [this](int row, int col) { return GridTable().LostCharactersAt(row, col); };
}

Rows RecordLista::ReadRows() const
{
    return CurrentRows();
}

const Rows& RecordLista::CurrentRows() const
{
    return document.Table(index);
}

void RecordLista::WriteRows(const Rows& rows)
{
    if (&rows != &CurrentRows())
        document.Table(index) = rows;
    ShowDocumentRows();
}

void RecordLista::ShowDocumentRows()
{
    wxGridUpdateLocker batch(grid);
    // Rows that come or go make the table modified; new texts in the same
    // rows leave that to whoever gave them.
    if (CurrentRows().size() != static_cast<std::size_t>(GridTable().GetNumberRows()))
        modified = true;
    GridTable().RowsReplaced();
}

void RecordLista::ReplaceRows(size_t first, size_t count, const Rows& rows)
{
    wxGridUpdateLocker batch(grid);
    GridTable().ReplaceRows(first, count, rows);
    modified = true;
}

void RecordLista::SetRow(int row, const Row& fields)
{
    if (row < 0 || static_cast<std::size_t>(row) >= CurrentRows().size())
        throw std::out_of_range("no such row");
    wxGridUpdateLocker batch(grid);
    GridTable().ReplaceRows(static_cast<std::size_t>(row), 1, {fields});
}

void RecordLista::ShowMessages(const Messages& messages)
{
    for (const std::string& message : messages)
        DisplayMessage(message);
}
