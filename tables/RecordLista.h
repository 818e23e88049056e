#pragma once
// A table editor driven by the window-free syntax of one record kind: the
// columns, caption, colour, fixed rows, loading, saving and checks all come
// from the RecordKind; the grid shows the kind's table of the program's
// document and writes what the user types straight into it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/Lista.h"
#include "records/RecordKind.h"

class RecordLista : public Lista {
public:
    // Shows table `table` of the document, which outlives it.
    RecordLista(wxWindow* parent, ProgramDocument& document, int table);
    // Shows a document of its own, holding this kind alone.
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
    RecordLista* RecordTable() override { return this; }
    // The document's rows of this kind, which the grid shows.
    const Rows& CurrentRows() const override;
    void TakeRows(Rows rows) override;
    void ReadLines(const ProgramLines& lines, Messages& messages, std::vector<Renumbered>* renumbered) override;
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
    // The grid shows the document's rows as they now stand.
    void ShowDocumentRows();

    // Loading and merging: the kind reads lines into the grid's rows, the
    // grid takes the result, then the messages are shown.
    void ReadIntoRows(const std::function<void(Rows&, Messages&)>& read);

    // Shows the messages of a load or merge of this table alone, one dialog each.
    static void ShowMessages(const Messages& messages);

private:
    RecordLista(wxWindow* parent, std::unique_ptr<ProgramDocument> own);
    void Build();
    LostCharacters Lost() const;

    std::unique_ptr<ProgramDocument> ownDocument;
    ProgramDocument& document;
    int index;
    const RecordKind& kind;
    std::vector<ColumnSpec> columns;
};
