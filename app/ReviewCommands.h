#pragma once
// The main window's review and import commands, added to a built frame:
// "Revisar programa" (Archivo menu, F7, and the toolbar) and "Importar
// códigos IR..." (Archivo menu); the status bar's where-used and NEC code
// texts for the cell under the cursor; the question before "Eliminar"
// deletes a row that macros or buttons use.
#include <string>
#include <vector>

class MyFrame;

void InstallReviewCommands(MyFrame& frame);

// The errors and warnings of the review, as lines for the question asked
// before the program is written into the controller (Windows-1252); empty
// when there are none.
std::vector<std::string> WriteQuestionFindings();
