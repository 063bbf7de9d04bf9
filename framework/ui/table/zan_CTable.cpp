// zan_CTable: the framework table of columns and rows with geometry, selection and storage helpers.
#include "zan_CTable.h"

#include "zan_CTableGeometry.h"
#include "zan_CTableNotification.h"
#include "zan_CTableSelection.h"
#include "zan_CTableStorage.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

// Keeps a table's column and row counts and brings its geometry, selection and storage helpers
// into step with them. Insertions and removals tell the helpers first, then change the count, then
// notify listeners, who therefore see the new count. Rows kept as a mere count are handed to the
// helpers before anything else reaches them. Chosen notices from the helpers come back through
// ReceiveNotification and go out again from the table. The geometry is required; selection and
// storage may be null.
zan_CTable::zan_CTable(std::unique_ptr<zan_CTableGeometry> iGeometry,
                       std::unique_ptr<zan_CTableSelection> iSelection,
                       std::unique_ptr<zan_CTableStorage> iStorage)
    : mGeometry(std::move(iGeometry)), mSelection(std::move(iSelection)), mStorage(std::move(iStorage)) {
    if (mGeometry == nullptr)
        throw std::invalid_argument("zan_CTable: no geometry");
    PrivInstall(mGeometry.get());
    PrivInstall(mSelection.get());
    PrivInstall(mStorage.get());
}

zan_CTable::~zan_CTable() {
    // The helpers are members and outlive this body, so the table stops listening while they still
    // exist.
    StopListeningToAllNotifiers();
}

bool zan_CTable::IsValidRange(const zan_CTableRange& iRange) const {
    return !iRange.IsEmpty() && IsValidCell(iRange.TopLeft()) && IsValidCell(iRange.BottomRight());
}

void zan_CTable::InsertColumns(std::int32_t iAt, std::int32_t iCount) {
    if (iCount <= 0)
        return;
    // With 3 columns, an index of 9 becomes 3 and appends, and −2 becomes 0.
    const std::int32_t at = std::clamp(iAt, 0, mColumns);
    BeginBracket();
    PrivForEachHelper([&](zan_CTableHelper& helper) { helper.ColumnsInserted(at, iCount); });
    mColumns += iCount;
    PrivBroadcast(zan_kTableColumnsInserted, at, iCount, zan_CTableCell::kUndefined);
    EndBracket();
}

void zan_CTable::PrivInsertRows(std::int32_t iAt, std::int32_t iCount) {
    // iAt already counts the kept rows, so the helpers must learn of those before they can place
    // the new ones.
    PrivTellKeptRows();
    // Where nobody hears the bracket or the notice, the helpers follow inside the bracket flag alone.
    const bool heard = !IsUnheard();
    if (heard)
        BeginBracket();
    else
        SetBracketUnheard(true);
    PrivForEachHelper([&](zan_CTableHelper& helper) { helper.RowsInserted(iAt, iCount); });
    mRows += iCount;
    if (!heard) {
        SetBracketUnheard(false);
        return;
    }
    PrivBroadcast(zan_kTableRowsInserted, iAt, iCount, zan_CTableCell::kUndefined);
    EndBracket();
}

void zan_CTable::RemoveColumns(std::int32_t iFirst, std::int32_t iCount) {
    if (iCount <= 0 || iFirst < 0 || iFirst >= mColumns)
        return;
    // With 5 columns, removing 10 from index 3 removes 2, and the helpers and the notice both get
    // that 2.
    const std::int32_t count = std::min(iCount, mColumns - iFirst);
    BeginBracket();
    PrivForEachHelper([&](zan_CTableHelper& helper) { helper.ColumnsRemoved(iFirst, count); });
    mColumns -= count;
    PrivBroadcast(zan_kTableColumnsRemoved, iFirst, count, zan_CTableCell::kUndefined);
    EndBracket();
}

void zan_CTable::RemoveRows(std::int32_t iFirst, std::int32_t iCount) {
    if (iCount <= 0 || iFirst < 0 || iFirst >= mRows)
        return;
    // iFirst lies below mRows here, so the difference is at least 1 and cannot overflow, as iFirst
    // + iCount could.
    const std::int32_t count = std::min(iCount, mRows - iFirst);
    BeginBracket();
    PrivForEachHelper([&](zan_CTableHelper& helper) { helper.RowsRemoved(iFirst, count); });
    mRows -= count;
    PrivBroadcast(zan_kTableRowsRemoved, iFirst, count, zan_CTableCell::kUndefined);
    EndBracket();
}

void zan_CTable::SetColumnCount(std::int32_t iCount) {
    // Grows or shrinks at the end; an equal or negative count changes nothing.
    if (iCount > mColumns)
        AppendColumns(iCount - mColumns);
    else if (iCount >= 0 && iCount < mColumns)
        RemoveColumns(iCount, mColumns - iCount);
}

void zan_CTable::SetRowCount(std::int32_t iCount) {
    if (iCount > mRows)
        AppendRows(iCount - mRows);
    else if (iCount >= 0 && iCount < mRows)
        RemoveRows(iCount, mRows - iCount);
}

void zan_CTable::MoveColumns(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) {
    // The block must fit at both places: of 5 columns, 2 can move to index 3 but not to 4.
    // Comparing with a difference avoids an overflowing sum.
    if (iFrom == iTo || iCount <= 0 || iFrom < 0 || iTo < 0 || iCount > mColumns - iFrom ||
        iCount > mColumns - iTo)
        return;
    BeginBracket();
    PrivForEachHelper([&](zan_CTableHelper& helper) { helper.ColumnsMoved(iFrom, iTo, iCount); });
    PrivBroadcast(zan_kTableColumnsMoved, iFrom, iCount, iTo);
    EndBracket();
}

void zan_CTable::MoveRows(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) {
    if (iFrom == iTo || iCount <= 0 || iFrom < 0 || iTo < 0 || iCount > mRows - iFrom || iCount > mRows - iTo)
        return;
    BeginBracket();
    PrivForEachHelper([&](zan_CTableHelper& helper) { helper.RowsMoved(iFrom, iTo, iCount); });
    // The notice carries from, count, to, which is not the order of the arguments.
    PrivBroadcast(zan_kTableRowsMoved, iFrom, iCount, iTo);
    EndBracket();
}

void zan_CTable::NotifyRange(std::uint32_t iCode, const zan_CTableRange& iRange) {
    PrivTellKeptRows();
    zan_CTableNotification notification(iCode, iRange);
    Notify(notification);
}

void zan_CTable::PrivAnnounceSizes() {
    PrivTellKeptRows();
    if (mColumns > 0)
        PrivBroadcast(zan_kTableColumnWidth, 0, mColumns, zan_CTableNotification::kUndefined);
    if (mRows > 0)
        PrivBroadcast(zan_kTableRowHeight, 0, mRows, zan_CTableNotification::kUndefined);
}

void zan_CTable::ReceiveNotification(zan_CNotification& ioNotification) {
    auto* tableNotification = dynamic_cast<zan_CTableNotification*>(&ioNotification);
    if (tableNotification == nullptr)
        return;
    // A copy goes out, so the helper's own notification keeps its sender and the copy does not
    // name the helper.
    zan_CTableNotification forwarded(*tableNotification);
    forwarded.SetSender(nullptr);
    Notify(forwarded);
}

void zan_CTable::WriteLevel(zan_CWriteStream& ioStream) const {
    // mRows includes the kept rows, so the helpers need them before writing, or their records
    // would disagree with the row count.
    PrivTellKeptRows();
    ioStream.WriteInt32(mColumns);
    ioStream.WriteInt32(mRows);
    mGeometry->Write(ioStream);
    const bool withSelection = mKeepSelection && mSelection != nullptr;
    ioStream.WriteBool(withSelection);
    if (withSelection)
        mSelection->Write(ioStream);
    if (mStorage != nullptr)
        mStorage->Write(ioStream);
}

void zan_CTable::ReadLevel(zan_CReadStream& ioStream) {
    // Kept rows are settled before the counts are replaced; told later, they would be inserted
    // into the state just read.
    PrivTellKeptRows();
    const std::int32_t columns = ioStream.ReadInt32();
    const std::int32_t rows = ioStream.ReadInt32();
    // Checked before the members are set, so a negative count leaves the table's counts as they
    // were.
    if (columns < 0 || rows < 0)
        throw zan_XFormatError("table: negative count");
    mColumns = columns;
    mRows = rows;
    mGeometry->Read(ioStream);
    mGeometry->MatchCounts(columns, rows);
    const bool withSelection = ioStream.ReadBool();
    mKeepSelection = withSelection;
    if (withSelection) {
        if (mSelection != nullptr) {
            mSelection->Read(ioStream);
        } else {
            // The record is in the stream even when this table has no selection; reading it into a
            // throwaway object brings the stream to what follows.
            zan_CTableSelection skipped;
            skipped.Read(ioStream);
        }
    }
    if (mStorage != nullptr)
        mStorage->Read(ioStream);
    // Counts and sizes read in place, as an undo puts a table's state back, come with no notice of their
    // own: the listeners learn every column's width and every row's height.
    PrivAnnounceSizes();
}

template <class F> void zan_CTable::PrivForEachHelper(F iAction) {
    // When called from PrivTellKeptRowsNow this finds the kept count already 0, so the two do not
    // recurse.
    PrivTellKeptRows();
    iAction(static_cast<zan_CTableHelper&>(*mGeometry));
    if (mSelection != nullptr)
        iAction(static_cast<zan_CTableHelper&>(*mSelection));
    if (mStorage != nullptr)
        iAction(static_cast<zan_CTableHelper&>(*mStorage));
}

void zan_CTable::PrivTellKeptRowsNow() const {
    // Consecutive insertions of rows of the same kind leave what one insertion of them all leaves. The
    // helpers follow inside the bracket flag, as for rows inserted unheard; tables are never made const.
    auto& table = const_cast<zan_CTable&>(*this);
    // Cleared before the helpers are told, so that reaching them again finds nothing kept. For
    // example, 3 rows inserted at 4 and then 2 at 7 arrive as one insertion of 5 at 4.
    const std::int32_t count = std::exchange(mKeptRows, 0);
    // RemoveRows, for one, opens its bracket before the kept rows are told, so the flag goes back
    // to its earlier value instead of being cleared.
    const bool open = zan_MNotifier::IsInBracket();
    table.SetBracketUnheard(true);
    table.PrivForEachHelper([&](zan_CTableHelper& helper) { helper.RowsInserted(mKeptAt, count); });
    table.SetBracketUnheard(open);
}

void zan_CTable::PrivInstall(zan_CTableHelper* iHelper) {
    if (iHelper == nullptr)
        return;
    iHelper->SetTable(this);
    // These are the helper codes the table passes on; another code needs an entry here to be
    // forwarded.
    for (std::uint32_t code :
         {zan_kTableColumnWidth, zan_kTableRowHeight, zan_kTableSelection, zan_kTableCellsChanged})
        ListenTo(iHelper, code);
}

void zan_CTable::PrivSend(std::uint32_t iCode, std::int32_t iFirst, std::int32_t iCount,
                          std::int32_t iThird) {
    // iThird is the destination for a move and kUndefined for the other notices sent this way.
    zan_CTableNotification notification(iCode, iFirst, iCount, iThird);
    Notify(notification);
}
