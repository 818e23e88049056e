#pragma once
// Undo and redo over the registry's tables. The history itself is
// window-free (EditHistory); this is where it meets the grids.
//
// A change becomes one undo step by being made inside an UndoStep:
//
//     UndoStep step;        // everything changed while it lives is one step
//     ...change rows of any tables...
//
// Steps nest (an inner one joins the outer one). Cell edits typed by the user,
// "Agregar", "Eliminar" and the button cells of the table base are recorded by
// the base itself. New, Open and reading from the controller start a history
// of their own (ResetEditHistory); saving marks the saved state
// (SetAllModified(false) does it), which undo and redo then find again.
#include <functional>

class EditHistory;

// The program's history (one main window, one program).
EditHistory& TheEditHistory();

class UndoStep {
public:
    UndoStep();
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;
};

// Records what changed since the last step, unless an UndoStep is open.
void RecordEdit();

// End any cell edit in progress (it becomes a step of its own), then undo or
// redo one step: the cursor goes to the first changed cell, scrolled into
// view, and the modified flags follow the saved state. False when there was
// nothing to undo or redo.
bool UndoEdit();
bool RedoEdit();
bool CanUndoEdit();
bool CanRedoEdit();

// The tables as they stand are a program with no history, as saved.
void ResetEditHistory();
// The tables as they stand are the saved program (the history stays).
void MarkEditsSaved();

// Whether any table holds changes not saved, without ending an edit in
// progress.
bool ProgramModified();

// Called after every change of the tables or of the modified state (a step
// recorded, undone or redone, a save, a new history): the window title and
// the Edit menu follow it. One listener; an empty function removes it.
void SetEditListener(std::function<void()> listener);
void NotifyEditListener();
