#pragma once
// import and export: NEC codes between a program and other tools' files.
#include <string>
#include <vector>

#include "irformats/ImportedCode.h"
#include "irimport/CodeImport.h"

struct Invocation;
class ProgramDocument;
class Terminal;

// import FILE SOURCE... OUT: exit 0 only when every code was imported without
// a warning; OUT is written only when at least one code was imported and the
// program passes validation.
int RunImport(const Invocation& invocation);

// What import does once the program is open: the sources' codes become NEC
// commands, every refusal and warning is printed, and the program is saved
// into `output` when at least one code was imported and it passes validation.
int ImportAndSave(ProgramDocument& document, const std::vector<SourceReading>& sources, const ImportOptions& options,
                  const std::string& output, Terminal& terminal);

// export FILE OUT.ir: the NEC commands and IR aliases as a Flipper file.
int RunExport(const Invocation& invocation);
