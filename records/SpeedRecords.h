#pragma once
// The speeds of the two serial ports, the "V" records: always two rows.
#include "records/RecordKind.h"

const RecordKind& SpeedRecords();
