// zan_CTableSelection: the selection helper of a framework table.
#include "zan_CTableSelection.h"

#include "zan_CTable.h"

// Behaves as a selection with nothing in it: the walking methods reset their argument and answer
// false, so a loop over cells or ranges ends at once unless a subclass overrides them.
bool zan_CTableSelection::GetFirstCell(zan_CTableCell& oCell) const {
    oCell.SetUndefined();
    return false;
}

bool zan_CTableSelection::GetNextCell(zan_CTableCell& ioCell) const {
    ioCell.SetUndefined();
    return false;
}

bool zan_CTableSelection::GetFirstRange(zan_CTableRange& oRange) const {
    oRange.SetEmpty();
    return false;
}

bool zan_CTableSelection::GetNextRange(zan_CTableRange& ioRange) const {
    ioRange.SetEmpty();
    return false;
}

void zan_CTableSelection::DeselectAll() {
    // DeselectRange is virtual, so a subclass decides what is removed and what is broadcast.
    if (!IsEmpty())
        DeselectRange(PrivTableBounds());
}

zan_CTableRange zan_CTableSelection::PrivTableBounds() const {
    const zan_CTable* table = GetTable();
    return table != nullptr ? table->GetBounds() : zan_CTableRange();
}
