// zo_CChangeCellSizesCmd: sets column widths or row heights of a table, undoably.
#include "zo_CChangeCellSizesCmd.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

// Collects new sizes for columns or rows and applies them as one undoable step. AddSize records
// the present size beside the new one, so entries must be added before the command is done; DoIt
// and UndoIt then run the same loop in PrivApply with one or the other value.
zo_CChangeCellSizesCmd::zo_CChangeCellSizesCmd(zan_MCommandOwner* iOwner, zan_CTable& ioTable, std::int32_t iKind)
    : zan_CCommand(iOwner, 1, true, true), mTable(ioTable), mKind(iKind) {
    if (iKind == kRows)
        SetUndoRedoTextFromList(642, 36, 37);
    else
        SetUndoRedoTextFromList(642, 34, 35);
}

zo_CChangeCellSizesCmd::~zo_CChangeCellSizesCmd() = default;

// Nothing is applied until DoIt, so two entries for one column hold the same old size. For a width
// of 50 set to 60 and then 80, doing ends at 80 and undoing at 50.
void zo_CChangeCellSizesCmd::AddSize(std::int32_t iIndex, double iSize) {
    const zan_CTableGeometry* geometry = mTable.GetGeometry();
    double before = 0.0;
    if (geometry != nullptr)
        before = mKind == kColumns ? geometry->GetColumnWidth(iIndex) : geometry->GetRowHeight(iIndex);
    mEntries.push_back({iIndex, before, iSize});
}

void zo_CChangeCellSizesCmd::PrivApply(bool iAfter) {
    zan_CTableGeometry* geometry = mTable.GetGeometry();
    if (geometry == nullptr)
        return;
    zan_CNotifierBracketGuard bracket(mTable);
    for (const SEntry& entry : mEntries) {
        const double size = iAfter ? entry.mAfter : entry.mBefore;
        if (mKind == kColumns) {
            // The table may have shrunk since the entry was added: with 4 columns left, index 4 is
            // skipped and the other entries still apply.
            if (entry.mIndex >= 0 && entry.mIndex < mTable.GetColumnCount())
                geometry->SetColumnWidth(entry.mIndex, size);
        } else if (entry.mIndex >= 0 && entry.mIndex < mTable.GetRowCount()) {
            geometry->SetRowHeight(entry.mIndex, size);
        }
    }
}

void zo_CChangeCellSizesCmd::DoIt() {
    PrivApply(true);
}

void zo_CChangeCellSizesCmd::UndoIt() {
    PrivApply(false);
}
