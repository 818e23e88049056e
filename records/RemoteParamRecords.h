#pragma once
// The network settings, the "R" records: twelve fixed rows of name and value.
#include "records/RecordKind.h"

const RecordKind& RemoteParamRecords();
