#pragma once
// The question between two rows of "Aprender vacíos": what came back for
// the row, then "Siguiente", "Repetir" and "Terminar" after a learn, or
// "Repetir", "Omitir" and "Terminar" after a failure.
#include <string>

#include <wx/dialog.h>

enum LearnStepAnswer {
    kLearnNextId = 1100,   // "Siguiente"
    kLearnRepeatId = 1101, // "Repetir"
    kLearnSkipId = 1102,   // "Omitir"
    kLearnStopId = 1103,   // "Terminar" (also closing the dialog)
};

class hLearnStepDialog : public wxDialog {
public:
    // The text is Windows-1252.
    hLearnStepDialog(wxWindow* parent, const std::string& text, bool learnt);
};

// Shows the question over the main window and returns the answer.
LearnStepAnswer AskLearnStep(const std::string& text, bool learnt);
