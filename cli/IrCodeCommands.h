#pragma once
// import and export: NEC codes between a program and other tools' files.
struct Invocation;

// import FILE SOURCE... OUT: exit 0 only when every code was imported without
// a warning; OUT is written only when at least one code was imported and the
// program passes validation.
int RunImport(const Invocation& invocation);

// export FILE OUT.ir: the NEC commands and IR aliases as a Flipper file.
int RunExport(const Invocation& invocation);
