#pragma once
// Macros, the "M" records: number and a line of steps.
#include "records/RecordKind.h"

const RecordKind& MacroRecords();
