#pragma once
// The registry of the table editors, in their fixed order: the order in which
// the main window stacks them and a program is written, loaded, merged and
// checked. The tables belong to their parent window; the registry only
// refers to them. Each table shows its kind's rows of the program's one
// document (records/ProgramDocument.h), which the main window owns.
#include <string>
#include <string_view>
#include <vector>

#include "program/ProgramLines.h"
#include "records/RowNumbers.h"

class Lista;
class ProgramDocument;
struct NewProgram;
class wxWindow;

extern std::vector<Lista*> Listas;

// Creates a table for each table of the document, in its order, as children
// of `parent`, and registers them. The document outlives the tables.
void CreateListas(wxWindow* parent, ProgramDocument& document);

// Open and "Recuperar desde el controlador": every table is cleared and
// shows the rows of its kind in the new program (a table of a kind the
// program lacks stays cleared), and the lines no table could read are told
// in one dialog. The tables take the program's rows: its document is left
// without them.
void ReplaceAllTables(NewProgram& program);

// Every table reads its lines; the lines no table could read are then told
// in one dialog, numbered as in the file (`fileLines`, one per line; by
// position when empty).
void LoadAllFromProgram(const ProgramLines& lines, const std::vector<std::size_t>& fileLines = {});
// A warning for each number that rows of a table share (RowNumbers.h).
std::vector<std::string> SharedNumberWarnings();

// Returns the merged rows that took a free number (RowNumbers.h).
std::vector<Renumbered> MergeAllFromProgram(const ProgramLines& lines, const std::vector<std::size_t>& fileLines = {});
void ClearAllRows();
// Commits each grid's edit in progress before looking at its flag.
bool AnyModified();
void SetAllModified(bool flag);
// Throws SintaxErrorException for the first bad cell in registry order.
void ValidateAll();
// One message for each raw IR row whose code cannot be sent to the
// controller (records/RawIrRecords.h); empty when there is none.
std::vector<std::string> BadRawCodesInTables();
// Every table's lines in order; label lines ("X...") left out when asked.
ProgramLines CollectProgramLines(bool excludeLabels);
// The bytes of a program file holding CollectProgramLines(false), in parts:
// each table's text, then the CR of the empty line that ends the file.
// Together they are JoinProgramText of those lines; the parts stay valid
// until a table changes.
std::vector<std::string_view> CollectProgramText();
