// zo_CChangeCellValueCmd: the undoable change of one typed count of a summary table.
#pragma once

#include "zo_CTypedCellStoreLink.h"

#include "framework/core/zan_CCommand.h"
#include "framework/ui/table/zan_CTableCell.h"

/// Exchanges the cell's value with the pending one, so undo and redo alternate between the two. A negative
/// value (minus zero passes) is refused with list 771 item 1 and the command records nothing. Texts
/// "Undo Frequency Change" / "Redo Frequency Change" (list 770 items 0, 1).
class zo_CChangeCellValueCmd : public zan_CCommand {
public:
    /// The store is not owned. Should it go first (an undo put another table in its place), the owner, when
    /// it is a zo_MTypedCellStoreOwner, gives the store that holds the cells then; without one the command
    /// does nothing.
    zo_CChangeCellValueCmd(zan_MCommandOwner* iOwner, zo_MTypedCellStore& ioStore, const zan_CTableCell& iCell,
                           double iValue);
    ~zo_CChangeCellValueCmd() override;

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { DoIt(); }

private:
    zo_CTypedCellStoreLink mStore;
    zan_CTableCell mCell;
    double mPending;
};
