#pragma once
// The steps the editor's commands take with a whole program, done on a
// window-free ProgramDocument; each reports on the terminal what the editor
// would show and returns whether the command may go on.
#include <string>

#include "program/ProgramLines.h"

class ProgramDocument;
struct NewProgram;
class Terminal;

// Open: read the file, then clear every table and load the lines; the
// tables' messages about bad lines are printed in the editor's order.
// An unreadable file prints "Error leyendo el archivo" and leaves the tables.
bool OpenProgram(ProgramDocument& document, const std::string& fileName, Terminal& terminal);

// For the commands that write a program: after Open or Merge printed that
// lines were rejected or not read, the output is not written (it would hold
// less than the files did); prints so, naming the output, and returns false.
bool NothingLost(const std::string& output, Terminal& terminal);

// Open before a command sends the program to the controller: a file with
// lines the tables could not read, or raw codes that cannot be sent, is
// refused with "No se envió nada al controlador…" after the messages, and
// so is a program that fails Save's validation.
bool OpenProgramToSend(ProgramDocument& document, const std::string& fileName, Terminal& terminal);
// The same check of a program already open: its first bad cell and its raw
// codes that cannot be sent.
bool ReadyToSend(const ProgramDocument& document, Terminal& terminal);

// Open followed by Save's validation, printed the same way, for a file of
// any size: the program is checked a part at a time instead of being held
// whole. False when the file cannot be read or anything was printed.
bool CheckProgram(const std::string& fileName, Terminal& terminal);

// "Mezclar": read the file and merge its command rows into the tables.
bool MergeProgram(ProgramDocument& document, const std::string& fileName, Terminal& terminal);

// The new program (records/NewProgram.h) becomes the document; the tables'
// messages about bad lines are printed in the editor's order.
void TakeProgram(ProgramDocument& document, NewProgram&& program, Terminal& terminal);

// Save's validation: the first bad cell, as its message and then
// "CAPTION, fila N, columna HEADER".
bool ValidateProgram(const ProgramDocument& document, Terminal& terminal);
// The same for one table (a test validates only the tested table).
bool ValidateTable(const ProgramDocument& document, int table, Terminal& terminal);

// Every bad cell of the program, the first of each row, each as its message
// and then its place, followed by the row's line as it stands.
void PrintEveryFault(const ProgramDocument& document, Terminal& terminal);

// The lines into the file as they are, replacing it only when the new one is
// complete; what Save refuses (a read-only file, something that is not a
// regular file) is refused with the same message.
bool SaveLines(const ProgramLines& lines, const std::string& fileName, Terminal& terminal);

// Save: the program with labels into the file, replacing it only when the
// new one is complete; otherwise "Error escribiendo el archivo NAME: " and why.
bool SaveProgram(const ProgramDocument& document, const std::string& fileName, Terminal& terminal);
