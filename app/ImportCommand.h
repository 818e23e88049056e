#pragma once
// "Importar códigos IR...": the user picks source files, the preview shows
// what becomes of them, and on "Importar" the codes are appended to the NEC
// command table in one step.
#include <string>
#include <vector>

#include "irimport/CodeImport.h"

class MyFrame;

void RunImportCommand(MyFrame& frame);

// The part after the files are chosen (tests call it directly): reads them,
// shows the preview and applies it. Returns the number of rows added.
std::size_t ImportFiles(MyFrame& frame, const std::vector<std::string>& paths);

// The codes of these readings appended to the program without a preview (the
// code library's "Agregar al programa"): as NEC commands, or as IR aliases,
// in one undo step. Codes the table already has are skipped and said so.
// Returns the number of rows added.
std::size_t AddCodesToProgram(MyFrame& frame, const std::vector<SourceReading>& readings, bool asAliases);
