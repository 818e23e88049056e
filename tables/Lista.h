#pragma once
// The common base of the table editors: a panel with a caption, a grid whose
// rows are the records, optionally the buttons "Agregar" and "Eliminar" and a
// read-only legend. Subclasses declare their columns and supply the record
// syntax; the base adds and deletes rows, draws button cells, routes clicks on
// them to OnButtonCell and TestRow, and keeps the modified flag.
//
// Construction: the subclass constructor calls BuildLayout() with the rows the
// grid shows (a table of the program's document), sets the grid's default
// cell background colour and its fixed rows, then calls Relayout().
#include <string>
#include <vector>

#include <wx/grid.h>
#include <wx/panel.h>

#include "program/ProgramLines.h"
#include "wxtext/TableCaption.h"
#include "tables/GridFitter.h"
#include "tables/ListaGridTable.h"
#include "records/ProgramDocument.h"
#include "records/RecordKind.h"
#include "records/RowNumbers.h"

// The row commands of the row buttons (besides "Agregar" and "Eliminar").
class RecordLista;

enum class RowCommand { InsertAbove, Duplicate, MoveUp, MoveDown };

struct ColumnSpec {
    ColumnKind kind = ColumnKind::Text;
    wxString header;
    int choiceCount = 0;
    const wxString* choices = nullptr; // choiceCount texts of static lifetime, not owned
    bool readOnly = false;
};

class Lista : public wxPanel, public TableCaption {
public:
    explicit Lista(wxWindow* parent);

    virtual void AddRow();
    // "Eliminar": the rows of the selected cells, else the cursor's row once
    // the user worked in this table; empty when nothing is chosen.
    std::vector<int> RowsOfSelectedCells() const;
    virtual void DeleteRows(const std::vector<int>& rows);
    virtual void ClearRows();

    // The table shows the rows of its record kind in the program's document
    // (Listas.h).
    virtual const RecordKind& Kind() const = 0;
    // The table as a record table (RecordLista.h), whose rows the commands
    // search, review, import into and undo; null for a table of another sort.
    virtual RecordLista* RecordTable() { return nullptr; }
    // The rows as the kind sees them, hidden fields included. Valid until the
    // table next changes.
    virtual const Rows& CurrentRows() const = 0;
    // The grid holds these rows, fitted.
    virtual void TakeRows(Rows rows) = 0;
    // The kind reads the lines into the table's rows, after those it holds
    // (merging: only when the kind takes part in Merge; a row whose number
    // the table already uses takes the next free one and is added to
    // `renumbered`). The grid shows the result, fitted.
    virtual void ReadLines(const ProgramLines& lines, Messages& messages, std::vector<Renumbered>* renumbered);
    // The rows as the whole-program check takes them.
    virtual TableToCheck ToCheck() const;
    // The kind's Save of the rows.
    virtual ProgramLines SaveToProgram() = 0;
    // The table's lines with labels as a program file holds them, each
    // followed by one CR. Valid until the table next changes.
    const std::string& ProgramText();
    // Throws SintaxErrorException at the first bad cell, with the cursor on
    // it; true otherwise. (It takes the place of wxWindow::Validate, which
    // nothing else calls on a table.)
    bool Validate() override = 0;
    wxString GetTitle() const override;
    virtual std::vector<ColumnSpec> GetColumns() const;
    virtual bool HasTestColumn() const;
    virtual bool HasRowButtons() const;
    virtual void OnButtonCell(int row, int col);
    virtual void TestRow(int row);
    // Windows-1252 text of static lifetime, or null for no legend.
    virtual const char* GetLegend() const;
    // Row buttons and the keyboard: the base does nothing; record tables
    // supply them.
    virtual void RunRowCommand(RowCommand command);
    virtual void CopyRows();
    virtual void PasteRows();

    // What a click on a button cell ("Probar", "Aprender") does, also from
    // the keyboard: one undo step.
    void PressButtonCell(int row, int col);
    bool IsButtonCell(int col) const;

    // Tables that learn codes have a button "Aprender vacíos" under the grid.
    virtual bool HasLearnEmptyButton() const { return false; }
    virtual void OnLearnEmpty() {}

    // The text of a cell being edited is stored in the grid as typed; the
    // editor stays open. Everything that reads the table's cells calls this first.
    void FinishEdit();

    wxGrid* GetGrid() const { return grid; }
    bool IsModified() const { return modified; }
    void SetModified(bool flag) { modified = flag; }

    // Fits the grid to its rows and contents and lays out the windows around it.
    void Relayout();

protected:
    // The grid shows `shown`, which outlives it.
    void BuildLayout(Rows& shown);
    // The grid shows rows this table keeps itself.
    void BuildLayout() { BuildLayout(ownRows); }
    // Inserts `count` blank rows before `row`; at the end when `row` is the
    // row count.
    void InsertBlankRows(int row, int count);
    // Deletes rows [row, row + count).
    void DeleteRowsAt(int row, int count);
    // One text per declared column; texts for Button columns are ignored.
    void AddRowWithValues(std::vector<wxString> values);
    const ListaGridTable& GridTable() const { return *table; }
    ListaGridTable& GridTable() { return *table; }

    wxWindow* parentWindow;
    wxGrid* grid = nullptr;
    bool modified = false;

private:
    void OnAddButton(wxCommandEvent& event);
    void OnDeleteButton(wxCommandEvent& event);
    void OnRowButton(wxCommandEvent& event);
    void OnGridKey(wxKeyEvent& event);
    // The row labels show row numbers: the label column fits the largest.
    void FitRowLabels();
    void OnCellLeftClick(wxGridEvent& event);
    void OnSelectCell(wxGridEvent& event);
    void OnCellChanged(wxGridEvent& event);
    void OnRowOrColumnSized(wxGridSizeEvent& event);
    // Rows of a large table not yet measured are measured while the program
    // waits for the user.
    void OnIdleMeasure(wxIdleEvent& event);
    // The last row as "Agregar" left it: each cell empty or the new row's
    // default (its number the one it was given). "Agregar" adds no second.
    bool LastRowIsUntouched() const;
    // The grid's texts of the rows above `row` (Windows-1252).
    Rows RowsAbove(int row) const;
    // Fits what changed; the windows around are laid out again only when a
    // size changed.
    void Refit();
    void LayoutAround();
    // Button cells, choice editors and read-only cells, column by column.
    void SetColumnAttributes();

    GridFitter fitter;
    Rows ownRows;
    ListaGridTable* table = nullptr; // owned by the grid; tells the fitter
    std::string programText;
    bool resizedByUser = false;
    bool fitPending = false;
    int rowLabelDigits = 0;
};

enum {
    kAddRowButtonId = 1000,
    kDeleteRowButtonId = 1010,
    kLearnEmptyButtonId = 1020,
    kInsertRowButtonId = 1100,
    kDuplicateRowButtonId = 1110,
    kMoveRowUpButtonId = 1120,
    kMoveRowDownButtonId = 1130,
};
