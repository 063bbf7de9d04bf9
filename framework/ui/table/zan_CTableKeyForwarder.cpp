// zan_CTableKeyForwarder: passes a cell editor's navigation keys on to its table view.
#include "zan_CTableKeyForwarder.h"

#include "zan_CTableView.h"

zan_CTableKeyForwarder::zan_CTableKeyForwarder(zan_CTableView& ioTableView, std::int32_t iPriority)
    : zan_CKeyForwarder(ioTableView, iPriority) {
    AddVirtualKey(kTab);
    AddVirtualKey(kReturn);
    AddVirtualKey(kExecute);
}
