#pragma once
// "Exportar códigos IR...": the NEC codes of the open program (NEC commands,
// then IR aliases) into a Flipper Zero .ir file, as `zentrola-cli export`
// writes it.
#include <string>

class MyFrame;

void RunExportCommand(MyFrame& frame);

// The part after the file is chosen (tests call it directly): true when the
// file was written; the user is told what was written and what was left out.
bool ExportCodesTo(const std::string& path);
