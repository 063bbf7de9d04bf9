// zo_CChangeCellValueCmd: the undoable change of one typed count of a summary table.
#include "zo_CChangeCellValueCmd.h"

#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_StringTable.h"

namespace {

static_assert(zan_UsesStringItems(771, 1, 1));

/// Refused values are neither performed nor recorded.
bool Accepted(double iValue) {
    // The negated test accepts NaN, since comparing it with 0.0 is false; DoIt's own test lets it
    // through too.
    return !(iValue < 0.0);
}

} // namespace

zo_CChangeCellValueCmd::zo_CChangeCellValueCmd(zan_MCommandOwner* iOwner, zo_MTypedCellStore& ioStore,
                                               const zan_CTableCell& iCell, double iValue)
    : zan_CCommand(iOwner, 1, Accepted(iValue), Accepted(iValue)), mStore(&ioStore), mCell(iCell),
      mPending(iValue) {
    SetUndoRedoTextFromList(770, 0, 1);
}

zo_CChangeCellValueCmd::~zo_CChangeCellValueCmd() = default;

// With 3 in the cell and 5 pending, the first run writes 5 and keeps 3; undo then writes 3 and
// keeps 5 for redo.
void zo_CChangeCellValueCmd::DoIt() {
    zo_MTypedCellStore* store = mStore.Get(GetOwner());
    if (store == nullptr)
        return;
    // Must be read before SetCellValue, which overwrites the value the next run needs.
    const double current = store->GetCellValue(mCell);
    if (mPending < 0.0) {
        zo_GetComponentDialogs().mAlertInfoFromList(771, 1);
        return;
    }
    store->SetCellValue(mCell, mPending);
    mPending = current;
}
