// zan_CTable: the framework table of columns and rows with geometry, selection and storage helpers.
#pragma once

#include "zan_CTableCell.h"
#include "zan_CTableGeometry.h"
#include "zan_CTableRange.h"
#include "zan_CTableSelection.h"
#include "zan_CTableStorage.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_MStreamable.h"
#include "framework/core/zan_UFourCC.h"

#include <algorithm>
#include <cstdint>
#include <memory>

class zan_CTableHelper;

/// A table of columns and rows. It owns its helpers, tells them of every change of its columns and rows,
/// and passes on their 'TBcw', 'TBrh', 'TBsl' and 'TBcc' with the same data. Changes of its size are
/// broadcast inside a bracket. Level 'Tabl': column count and row count (signed 32-bit), the geometry's
/// record, a bool that is true exactly when the selection's record follows (keep-selection set and a
/// selection present), then the storage's record when there is storage.
class zan_CTable : public zan_MNotifier, public zan_MReceiver, public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zan_CTable, zan_MStreamable, zan_FourCC("Tabl"))
public:
    /// Takes ownership of the helpers; the geometry must be given.
    zan_CTable(std::unique_ptr<zan_CTableGeometry> iGeometry, std::unique_ptr<zan_CTableSelection> iSelection,
               std::unique_ptr<zan_CTableStorage> iStorage);
    zan_CTable(const zan_CTable&) = delete;
    zan_CTable& operator=(const zan_CTable&) = delete;
    ~zan_CTable() override;

    [[nodiscard]] std::int32_t GetColumnCount() const { return mColumns; }
    [[nodiscard]] std::int32_t GetRowCount() const { return mRows; }
    /// The helpers, told first of the rows kept as a count.
    [[nodiscard]] zan_CTableGeometry* GetGeometry() const {
        PrivTellKeptRows();
        return mGeometry.get();
    }
    [[nodiscard]] zan_CTableSelection* GetSelection() const {
        PrivTellKeptRows();
        return mSelection.get();
    }
    [[nodiscard]] zan_CTableStorage* GetStorage() const {
        PrivTellKeptRows();
        return mStorage.get();
    }

    /// Whether rows inserted while nobody listens to the table, each insertion at the end of the rows kept
    /// before it, are kept as a count, and the helpers told of them in one insertion when next asked for or
    /// before the next other change: for a table whose helpers nobody holds past a change of its rows.
    void SetKeepsUnheardAppends(bool iKeep) {
        PrivTellKeptRows();
        mKeepsUnheardAppends = iKeep;
    }

    [[nodiscard]] bool GetKeepSelection() const { return mKeepSelection; }
    /// Whether the record stores the selection.
    void SetKeepSelection(bool iKeep) { mKeepSelection = iKeep; }

    [[nodiscard]] bool IsValidColumn(std::int32_t iColumn) const {
        return iColumn >= 0 && iColumn < mColumns;
    }
    [[nodiscard]] bool IsValidRow(std::int32_t iRow) const { return iRow >= 0 && iRow < mRows; }
    [[nodiscard]] bool IsValidCell(const zan_CTableCell& iCell) const {
        return IsValidColumn(iCell.column) && IsValidRow(iCell.row);
    }
    /// A non-empty range inside the table.
    [[nodiscard]] bool IsValidRange(const zan_CTableRange& iRange) const;
    /// (0, 0, columns − 1, rows − 1).
    [[nodiscard]] zan_CTableRange GetBounds() const { return {0, 0, mColumns - 1, mRows - 1}; }

    /// Nothing for a count of 0 or less; otherwise tells the helpers, grows and broadcasts 'TBci'.
    void InsertColumns(std::int32_t iAt, std::int32_t iCount);
    /// Nothing for a count of 0 or less; otherwise tells the helpers, grows and broadcasts 'TBri'. Rows
    /// inserted while nobody listens may be kept as a count (SetKeepsUnheardAppends).
    void InsertRows(std::int32_t iAt, std::int32_t iCount) {
        if (iCount <= 0)
            return;
        const std::int32_t at = std::clamp(iAt, 0, mRows);
        // Rows nobody hears of that start a run or go at the end of the run kept may wait as a count until
        // the helpers are next reached.
        if (mKeepsUnheardAppends && IsUnheard() && (mKeptRows == 0 || at == mKeptAt + mKeptRows)) {
            if (mKeptRows == 0)
                mKeptAt = at;
            mRows += iCount;
            mKeptRows += iCount;
            return;
        }
        PrivInsertRows(at, iCount);
    }
    void AppendColumns(std::int32_t iCount) { InsertColumns(mColumns, iCount); }
    void AppendRows(std::int32_t iCount) { InsertRows(mRows, iCount); }
    /// Removes up to the last column; 'TBcr' (first, count removed). Nothing when none is removed.
    void RemoveColumns(std::int32_t iFirst, std::int32_t iCount);
    /// Removes up to the last row; 'TBrr' (first, count removed). Nothing when none is removed.
    void RemoveRows(std::int32_t iFirst, std::int32_t iCount);
    void SetColumnCount(std::int32_t iCount);
    void SetRowCount(std::int32_t iCount);
    /// Moves iCount columns from iFrom to iTo (the first moved column's index afterwards); 'TBcm' (from,
    /// count, to). Nothing when from equals to, the count is 0 or the columns lie outside the table.
    void MoveColumns(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount);
    void MoveRows(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount);

    /// Broadcasts a table notification with the code and the range's corners ('TBcc', 'TBsl').
    virtual void NotifyRange(std::uint32_t iCode, const zan_CTableRange& iRange);

    void ReceiveNotification(zan_CNotification& ioNotification) override;

    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    template <class F> void PrivForEachHelper(F iAction);
    /// InsertRows with the helpers told now.
    void PrivInsertRows(std::int32_t iAt, std::int32_t iCount);
    /// The helpers, told of the rows kept as a count, in one insertion at their place.
    void PrivTellKeptRows() const {
        if (mKeptRows != 0)
            PrivTellKeptRowsNow();
    }
    void PrivTellKeptRowsNow() const;
    void PrivInstall(zan_CTableHelper* iHelper);
    /// Tells the listeners every column's width and every row's height ('TBcw', 'TBrh' over all of them).
    void PrivAnnounceSizes();
    /// A shape notice, made only when someone listens to its code.
    void PrivBroadcast(std::uint32_t iCode, std::int32_t iFirst, std::int32_t iCount, std::int32_t iThird) {
        if (IsListenedTo(iCode))
            PrivSend(iCode, iFirst, iCount, iThird);
    }
    void PrivSend(std::uint32_t iCode, std::int32_t iFirst, std::int32_t iCount, std::int32_t iThird);

    std::unique_ptr<zan_CTableGeometry> mGeometry;
    std::unique_ptr<zan_CTableSelection> mSelection;
    std::unique_ptr<zan_CTableStorage> mStorage;
    std::int32_t mColumns = 0;
    std::int32_t mRows = 0;
    // The rows from mKeptAt on, inserted while nobody listened and not yet told to the helpers.
    mutable std::int32_t mKeptRows = 0;
    std::int32_t mKeptAt = 0;
    bool mKeepSelection = false;
    bool mKeepsUnheardAppends = false;
};
