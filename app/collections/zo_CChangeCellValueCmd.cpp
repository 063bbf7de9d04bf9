// zo_CChangeCellValueCmd: the undoable change of one typed count of a summary table.
#include "zo_CChangeCellValueCmd.h"

#include "zo_MTypedCellStore.h"
#include "zo_MTypedCellStoreOwner.h"

#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_StringTable.h"

namespace {

static_assert(zan_UsesStringItems(771, 1, 1));

/// Refused values are neither performed nor recorded.
bool Accepted(double iValue) {
    return !(iValue < 0.0);
}

} // namespace

zo_CChangeCellValueCmd::zo_CChangeCellValueCmd(zan_MCommandOwner* iOwner, zo_MTypedCellStore& ioStore,
                                               const zan_CTableCell& iCell, double iValue)
    : zan_CCommand(iOwner, 1, Accepted(iValue), Accepted(iValue)), mStore(&ioStore),
      mStoreAlive(ioStore.GetLifeToken()), mCell(iCell), mPending(iValue) {
    SetUndoRedoTextFromList(770, 0, 1);
}

zo_CChangeCellValueCmd::~zo_CChangeCellValueCmd() = default;

zo_MTypedCellStore* zo_CChangeCellValueCmd::PrivStore() {
    if (mStoreAlive.expired()) {
        auto* owner = dynamic_cast<zo_MTypedCellStoreOwner*>(GetOwner());
        mStore = owner != nullptr ? owner->FindTypedCellStore() : nullptr;
        mStoreAlive = mStore != nullptr ? mStore->GetLifeToken() : std::weak_ptr<const char>();
    }
    return mStore;
}

void zo_CChangeCellValueCmd::DoIt() {
    zo_MTypedCellStore* store = PrivStore();
    if (store == nullptr)
        return;
    const double current = store->GetCellValue(mCell);
    if (mPending < 0.0) {
        zo_GetComponentDialogs().mAlertInfoFromList(771, 1);
        return;
    }
    store->SetCellValue(mCell, mPending);
    mPending = current;
}
