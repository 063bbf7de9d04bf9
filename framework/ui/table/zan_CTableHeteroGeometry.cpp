// zan_CTableHeteroGeometry: a table geometry with a width per column and a height per row.
#include "zan_CTableHeteroGeometry.h"

#include "zan_CTableNotification.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_XGeometryError.h"
#include "platform/zan_win_ULimits.h"

namespace {
// Stores column widths and row heights in two separate size lists and answers both axes through
// the same helpers. The table's change calls keep the lists in step with its columns and rows,
// while the setters change one size and notify listeners. Streaming writes the widths before the
// heights, and reading relies on that order.
void Extent(const zan_CTableSizeList& iList, double iDefault, std::int32_t iIndex, double& oStart,
            double& oEnd) {
    const std::int32_t n = iList.GetCount();
    if (iIndex < 0) {
        // Continues before the first entry in default steps: with a default of 50, index -2 spans
        // -100 to -50.
        oStart = static_cast<double>(iIndex) * iDefault;
        oEnd = oStart + iDefault;
    } else if (iIndex >= n) {
        // Continues past the end from the stored total: three sizes totalling 120 with a default
        // of 50 put index 4 at 170 to 220.
        oStart = iList.GetTotal() + static_cast<double>(iIndex - n) * iDefault;
        oEnd = oStart + iDefault;
    } else {
        oStart = iList.GetOffset(iIndex);
        oEnd = oStart + iList.Get(iIndex);
    }
}

std::int32_t IndexAt(const zan_CTableSizeList& iList, double iOffset) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // answered as undefined too.
    if (!(iOffset >= 0.0) || iList.GetCount() == 0)
        return zan_CTableCell::kUndefined;
    return iList.GetIndexAt(iOffset);
}

void WriteSizes(zan_CWriteStream& ioStream, const zan_CTableSizeList& iList) {
    ioStream.WriteInt32(iList.GetCount());
    for (std::int32_t i = 0; i < iList.GetCount(); ++i)
        ioStream.WriteDouble(iList.Get(i));
}

// Reads a count and that many doubles, the counterpart of WriteSizes.
void ReadSizes(zan_CReadStream& ioStream, zan_CTableSizeList& oList) {
    const std::int32_t count = ioStream.ReadInt32();
    if (count < 0)
        throw zan_XFormatError("table geometry: negative count");
    // Comes before the vector is sized, so the count is held against the stream before memory is
    // taken for it. The product is 64-bit because a count of 300,000,000 already means
    // 2,400,000,000 bytes, more than an int32 holds.
    ioStream.CheckReadable(std::int64_t{count} * 8);
    std::vector<double> sizes(static_cast<std::size_t>(count));
    for (double& size : sizes) {
        size = ioStream.ReadDouble();
        // Negative and NaN sizes count as zero; one that no frame could show is malformed.
        if (size > zan_win_ULimits::kFrameSizeLimit)
            throw zan_XGeometryError();
    }
    // The list is replaced only after every size was read, so an exception on the way leaves it as
    // it was.
    oList.Assign(std::move(sizes));
}

// Changes the list only at its end: going from 5 to 3 removes two entries from index 3, and going
// from 3 to 5 inserts two defaults at index 3. Equal counts change nothing.
void Resize(zan_CTableSizeList& ioList, std::int32_t iCount, double iDefault) {
    const std::int32_t n = ioList.GetCount();
    if (iCount > n)
        ioList.Insert(n, iCount - n, iDefault);
    else if (iCount < n)
        ioList.Remove(iCount, n - iCount);
}
} // namespace

zan_CTableHeteroGeometry::zan_CTableHeteroGeometry(double iDefaultColumnWidth, double iDefaultRowHeight)
    : mDefaultWidth(iDefaultColumnWidth), mDefaultHeight(iDefaultRowHeight) {}

double zan_CTableHeteroGeometry::GetColumnWidth(std::int32_t iColumn) const {
    return (iColumn >= 0 && iColumn < mWidths.GetCount()) ? mWidths.Get(iColumn) : mDefaultWidth;
}

double zan_CTableHeteroGeometry::GetRowHeight(std::int32_t iRow) const {
    return (iRow >= 0 && iRow < mHeights.GetCount()) ? mHeights.Get(iRow) : mDefaultHeight;
}

// An index outside the list or an unchanged width returns early, so listeners hear of real changes
// only.
void zan_CTableHeteroGeometry::SetColumnWidth(std::int32_t iColumn, double iWidth) {
    if (iColumn < 0 || iColumn >= mWidths.GetCount() || mWidths.Get(iColumn) == iWidth)
        return;
    // Stored before the notification, so a listener that asks for extents already gets the new
    // width.
    mWidths.Set(iColumn, iWidth);
    zan_CTableNotification notification(zan_kTableColumnWidth, iColumn, 1);
    Notify(notification);
}

void zan_CTableHeteroGeometry::SetRowHeight(std::int32_t iRow, double iHeight) {
    if (iRow < 0 || iRow >= mHeights.GetCount() || mHeights.Get(iRow) == iHeight)
        return;
    mHeights.Set(iRow, iHeight);
    zan_CTableNotification notification(zan_kTableRowHeight, iRow, 1);
    Notify(notification);
}

void zan_CTableHeteroGeometry::GetColumnExtent(std::int32_t iColumn, double& oLeft, double& oRight) const {
    Extent(mWidths, mDefaultWidth, iColumn, oLeft, oRight);
}

void zan_CTableHeteroGeometry::GetRowExtent(std::int32_t iRow, double& oTop, double& oBottom) const {
    Extent(mHeights, mDefaultHeight, iRow, oTop, oBottom);
}

std::int32_t zan_CTableHeteroGeometry::GetColumnAt(double iX) const {
    return IndexAt(mWidths, iX);
}

std::int32_t zan_CTableHeteroGeometry::GetRowAt(double iY) const {
    return IndexAt(mHeights, iY);
}

void zan_CTableHeteroGeometry::MatchCounts(std::int32_t iColumns, std::int32_t iRows) {
    // The record holds a size for every column and row; a table claiming more would have its sizes made
    // up without bound from a count alone.
    if (iColumns > mWidths.GetCount() || iRows > mHeights.GetCount())
        throw zan_XFormatError("table geometry: more columns or rows than stored sizes");
    Resize(mWidths, iColumns, mDefaultWidth);
    Resize(mHeights, iRows, mDefaultHeight);
}

// New columns take the default in force now; a later SetDefaultColumnWidth does not alter stored
// widths.
void zan_CTableHeteroGeometry::ColumnsInserted(std::int32_t iAt, std::int32_t iCount) {
    mWidths.Insert(iAt, iCount, mDefaultWidth);
}

void zan_CTableHeteroGeometry::RowsInserted(std::int32_t iAt, std::int32_t iCount) {
    mHeights.Insert(iAt, iCount, mDefaultHeight);
}

void zan_CTableHeteroGeometry::ColumnsRemoved(std::int32_t iFirst, std::int32_t iCount) {
    mWidths.Remove(iFirst, iCount);
}

void zan_CTableHeteroGeometry::RowsRemoved(std::int32_t iFirst, std::int32_t iCount) {
    mHeights.Remove(iFirst, iCount);
}

// The widths move along with their columns, so a moved column keeps its size.
void zan_CTableHeteroGeometry::ColumnsMoved(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) {
    mWidths.Move(iFrom, iTo, iCount);
}

void zan_CTableHeteroGeometry::RowsMoved(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) {
    mHeights.Move(iFrom, iTo, iCount);
}

// The default sizes are not written; after reading, they are still those of the object.
void zan_CTableHeteroGeometry::WriteLevel(zan_CWriteStream& ioStream) const {
    WriteSizes(ioStream, mWidths);
    WriteSizes(ioStream, mHeights);
}

void zan_CTableHeteroGeometry::ReadLevel(zan_CReadStream& ioStream) {
    ReadSizes(ioStream, mWidths);
    ReadSizes(ioStream, mHeights);
}

// Must equal what WriteLevel produces: two 4-byte counts and 8 bytes per size. Three columns and
// two rows take 8 + 8 * 5 = 48 bytes.
std::int32_t zan_CTableHeteroGeometry::GetLevelSize() const {
    return 8 + 8 * (mWidths.GetCount() + mHeights.GetCount());
}
