#pragma once
// A table editor driven by the window-free syntax of one record kind: the
// columns, caption, colour, fixed rows, loading, saving and checks all come
// from the RecordKind; this class only moves text between the grid and rows.
#include <functional>
#include <string>
#include <vector>

#include "tables/Lista.h"
#include "records/RecordKind.h"

class RecordLista : public Lista {
public:
    RecordLista(wxWindow* parent, const RecordKind& kind);

    wxString GetTitle() const override;
    std::vector<ColumnSpec> GetColumns() const override;
    bool HasTestColumn() const override;
    bool HasRowButtons() const override;
    const char* GetLegend() const override;
    bool HasLearnEmptyButton() const override;
    void OnLearnEmpty() override;

    void AddRow() override;
    void ClearRows() override;
    // One table alone (an import): the kind reads the lines into the table's
    // rows; its messages are shown one by one. Whole programs go through the
    // registry (Listas.h).
    void LoadFromProgram(const ProgramLines& lines);
    void MergeFromProgram(const ProgramLines& lines);
    ProgramLines SaveToProgram() override;
    bool Validate() override;
    void DeleteRows(const std::vector<int>& rows) override;
    void RunRowCommand(RowCommand command) override;
    void CopyRows() override;
    void PasteRows() override;

    const RecordKind& Kind() const override { return kind; }
    // The rows the grid shows, the table's only copy.
    const Rows& CurrentRows() const override;
    void TakeRows(const Rows& rows) override;
    TableToCheck ToCheck() const override;

    // A copy of CurrentRows().
    Rows ReadRows() const;
    // Gives one existing row these fields (hidden fields included).
    void SetRow(int row, const Row& fields);

    // Rows [first, first + count) become `rows` (hidden fields included), as
    // undo and redo put them back. The caller fits the table afterwards.
    void ReplaceRows(size_t first, size_t count, const Rows& rows);

protected:
    // Makes the grid hold these rows.
    void WriteRows(const Rows& rows);

    // Loading and merging: the kind reads lines into the grid's rows, the
    // grid takes the result, then the messages are shown.
    void ReadIntoRows(const std::function<void(Rows&, Messages&)>& read);

    // Shows the messages of a load or merge of this table alone, one dialog each.
    static void ShowMessages(const Messages& messages);

private:
    LostCharacters Lost() const;

    const RecordKind& kind;
    std::vector<ColumnSpec> columns;
};
