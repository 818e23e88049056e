#include "records/AliasRecords.h"
#include "records/ButtonRecords.h"
#include "records/MacroRecords.h"
#include "records/NecRecords.h"
#include "records/RawIrRecords.h"
#include "records/RecordKind.h"
#include "records/RemoteParamRecords.h"
#include "records/SerialRecords.h"
#include "records/SpeedRecords.h"

const std::vector<const RecordKind*>& AllRecordKinds()
{
    static const std::vector<const RecordKind*> kinds = {
        &ButtonRecords(), &MacroRecords(), &NecRecords(),   &RawIrRecords(),
        &SerialRecords(), &SpeedRecords(), &AliasRecords(), &RemoteParamRecords(),
    };
    return kinds;
}
