// zan_CTableHelper: the base of a table's geometry, selection and storage helpers.
#include "zan_CTableHelper.h"

#include "zan_CTableNotification.h"

void zan_CTableHelper::NotifyTable(std::uint32_t iCode, const zan_CTableRange& iRange) {
    zan_CTableNotification notification(iCode, iRange);
    Notify(notification);
}
