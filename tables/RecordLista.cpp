#include "tables/RecordLista.h"
#include "records/RowNumbers.h"

#include "learn/LearnFlow.h"
#include "tables/LearnRow.h"

#include <algorithm>
#include <functional>
#include <map>

#include "program/wx/CellChecker.h"
#include "program/wx/ShellServices.h"
#include "program/CellRules.h"
#include "program/SintaxErrorException.h"
#include "program/ProgramFile.h"
#include "program/wx/WxText.h"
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
    : Lista(parent), kind(kind), columns(ColumnSpecs(kind))
{
    BuildLayout();
    const Rgb colour = kind.Background();
    grid->SetDefaultCellBackgroundColour(wxColour(colour.red, colour.green, colour.blue));
    const std::vector<ColumnDef> defs = kind.Columns();
    for (size_t i = 0; i < defs.size(); ++i) {
        if (!defs[i].readOnly)
            continue;
        auto* attr = new wxGridCellAttr;
        attr->SetReadOnly(true);
        grid->SetColAttr(static_cast<int>(i), attr);
    }
    WriteRows(kind.InitialRows());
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
    Lista::AddRow();
    const int row = grid->GetNumberRows() - 1;
    for (size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
        if (columns[i].kind != ColumnKind::Button && !fields[i].empty())
            grid->SetCellValue(row, static_cast<int>(i), ToWx(fields[i]));
    }
    WriteHiddenFields(row, fields);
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
    TakeRows(rows);
    ShowMessages(messages);
}

void RecordLista::TakeRows(const Rows& rows)
{
    WriteRows(rows);
    Relayout();
    PrepareToSave();
}

ProgramLines RecordLista::SaveToProgram()
{
    CurrentRows();
    if (text.linesVersion != text.version) {
        text.lines = kind.Save(text.rows);
        text.linesVersion = text.version;
    }
    return text.lines;
}

const std::string& RecordLista::ProgramText()
{
    CurrentRows();
    if (text.fileTextVersion != text.version) {
        text.fileText.clear();
        AppendProgramLinesText(SaveToProgram(), text.fileText);
        text.fileTextVersion = text.version;
    }
    return text.fileText;
}

void RecordLista::RowsChanged() const
{
    text.checked = false;
    ++text.version;
}

TableToCheck RecordLista::ToCheck() const
{
    const Rows& rows = CurrentRows();
    return {&kind, text.checked ? nullptr : &rows, Lost()};
}

void RecordLista::MarkPassed()
{
    text.checked = true;
}

bool RecordLista::Validate()
{
    // The check must see what the user typed last, as saving will.
    FinishEdit();
    CurrentRows();
    if (text.checked)
        return true;
    const LostCharacters lost = Lost();
    for (const CellCheck& check : kind.Checks(text.rows)) {
        if (!CheckFails(check, text.rows, lost))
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
    text.checked = true;
    return true;
}

void RecordLista::PrepareToSave()
{
    CurrentRows();
    if (!text.checked) {
        if (FirstFailingCheck({{&kind, &text.rows, Lost()}}))
            return;
        text.checked = true;
    }
    ProgramText();
}

bool RecordLista::LostCharactersAt(int row, int col) const
{
    const size_t r = static_cast<size_t>(row);
    const size_t c = static_cast<size_t>(col);
    if (row < 0 || col < 0 || r >= text.lossy.size() || c >= columns.size() || c >= 32)
        return true;
    return (text.lossy[r] >> c) & 1u;
}

LostCharacters RecordLista::Lost() const
{
    return [this](int row, int col) { return LostCharactersAt(row, col); };
}

Rows RecordLista::ReadRows() const
{
    return CurrentRows();
}

const Rows& RecordLista::CurrentRows() const
{
    const ListaGridTable& cells = GridTable();
    const size_t rowCount = static_cast<size_t>(grid->GetNumberRows());
    const size_t columnCount = columns.size();
    if (text.rows.size() != rowCount)
        RowsChanged();
    text.rows.resize(rowCount);
    text.stamps.resize(rowCount, 0);
    text.lossy.resize(rowCount, 0);
    for (size_t row = 0; row < rowCount; ++row) {
        const int r = static_cast<int>(row);
        if (text.stamps[row] == cells.RowStamp(r))
            continue;
        Row& fields = text.rows[row];
        fields.resize(std::max(fields.size(), columnCount));
        std::uint32_t lossy = 0;
        for (size_t col = 0; col < columnCount; ++col) {
            bool unencodable = false;
            fields[col] = FromWx(grid->GetCellValue(r, static_cast<int>(col)), &unencodable);
            if (unencodable && col < 32)
                lossy |= 1u << col;
        }
        text.lossy[row] = lossy;
        text.stamps[row] = cells.RowStamp(r);
        RowsChanged();
    }
    // Fields kept beside the grid change without the grid knowing: they are
    // taken afresh every time.
    Row extra;
    for (size_t row = 0; row < rowCount; ++row) {
        extra.clear();
        ReadHiddenFields(static_cast<int>(row), extra);
        Row& fields = text.rows[row];
        if (fields.size() != columnCount + extra.size()) {
            fields.resize(columnCount + extra.size());
            RowsChanged();
        }
        for (size_t k = 0; k < extra.size(); ++k) {
            if (fields[columnCount + k] == extra[k])
                continue;
            fields[columnCount + k] = std::move(extra[k]);
            RowsChanged();
        }
    }
    return text.rows;
}

void RecordLista::ReadHiddenFields(int, Row& fields) const
{
    fields.resize(fields.size() + kind.HiddenFields());
}

void RecordLista::WriteHiddenFields(int, const Row&) {}

void RecordLista::WriteRows(const Rows& rows)
{
    wxGridUpdateLocker batch(grid);
    const int existing = grid->GetNumberRows();
    const int wanted = static_cast<int>(rows.size());
    const int columnCount = static_cast<int>(columns.size());
    for (int row = 0; row < wanted; ++row) {
        const Row& fields = rows[row];
        if (row < existing) {
            WriteRow(row, fields);
            continue;
        }
        std::vector<wxString> values;
        for (int col = 0; col < columnCount; ++col)
            values.push_back(col < static_cast<int>(fields.size()) ? ToWx(fields[col]) : wxString());
        AddRowWithValues(std::move(values));
        WriteHiddenFields(row, fields);
    }
    if (wanted < existing)
        DeleteRowsAt(wanted, existing - wanted);
}

void RecordLista::WriteRow(int row, const Row& fields)
{
    const int columnCount = static_cast<int>(columns.size());
    for (int col = 0; col < columnCount && col < static_cast<int>(fields.size()); ++col) {
        if (columns[col].kind == ColumnKind::Button)
            continue;
        const wxString text = ToWx(fields[col]);
        if (grid->GetCellValue(row, col) != text)
            grid->SetCellValue(row, col, text);
    }
    WriteHiddenFields(row, fields);
}

void RecordLista::ReplaceRows(size_t first, size_t count, const Rows& rows)
{
    wxGridUpdateLocker batch(grid);
    const size_t kept = std::min(count, rows.size());
    for (size_t i = 0; i < kept; ++i)
        WriteRow(static_cast<int>(first + i), rows[i]);
    if (rows.size() > count) {
        const int at = static_cast<int>(first + kept);
        InsertPreparedRows(at, static_cast<int>(rows.size() - count));
        for (size_t i = kept; i < rows.size(); ++i)
            WriteRow(static_cast<int>(first + i), rows[i]);
    } else if (count > rows.size()) {
        DeleteRowsAt(static_cast<int>(first + kept), static_cast<int>(count - kept));
    }
    modified = true;
}

void RecordLista::SetRow(int row, const Row& fields)
{
    Rows rows = ReadRows();
    rows.at(static_cast<size_t>(row)) = fields;
    WriteRows(rows);
}

void RecordLista::ShowMessages(const Messages& messages)
{
    for (const std::string& message : messages)
        DisplayMessage(message);
}
