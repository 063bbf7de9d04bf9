// zo_PendingInsertRecord: the program-wide place of the next inserted component.
#include "zo_PendingInsertRecord.h"

#include <limits>

zan_SPoint& zo_GetPendingInsertRecord() {
    static zan_SPoint sPoint(std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::quiet_NaN());
    return sPoint;
}

void zo_SetPendingInsertRecord(const zan_SPoint& iPoint) {
    zo_GetPendingInsertRecord() = iPoint;
}
