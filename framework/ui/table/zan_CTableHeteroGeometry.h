// zan_CTableHeteroGeometry: a table geometry with a width per column and a height per row.
#pragma once

#include "zan_CTableGeometry.h"
#include "zan_CTableSizeList.h"

#include <cstdint>

/// Keeps one width per column and one height per row (new ones get the defaults); offsets and hit tests
/// take O(log n). Level 'TGht': the column count (i32) and every width (double), then the row count (i32)
/// and every height (double).
class zan_CTableHeteroGeometry : public zan_CTableGeometry {
    ZAN_STREAMABLE_CLASS(zan_CTableHeteroGeometry, zan_CTableHelper, zan_FourCC("TGht"))
public:
    zan_CTableHeteroGeometry(double iDefaultColumnWidth, double iDefaultRowHeight);
    ~zan_CTableHeteroGeometry() override = default;

    [[nodiscard]] double GetDefaultColumnWidth() const override { return mDefaultWidth; }
    [[nodiscard]] double GetDefaultRowHeight() const override { return mDefaultHeight; }
    void SetDefaultColumnWidth(double iWidth) override { mDefaultWidth = iWidth; }
    [[nodiscard]] double GetColumnWidth(std::int32_t iColumn) const override;
    [[nodiscard]] double GetRowHeight(std::int32_t iRow) const override;
    void SetColumnWidth(std::int32_t iColumn, double iWidth) override;
    void SetRowHeight(std::int32_t iRow, double iHeight) override;
    [[nodiscard]] double GetTotalWidth() const override { return mWidths.GetTotal(); }
    [[nodiscard]] double GetTotalHeight() const override { return mHeights.GetTotal(); }
    void GetColumnExtent(std::int32_t iColumn, double& oLeft, double& oRight) const override;
    void GetRowExtent(std::int32_t iRow, double& oTop, double& oBottom) const override;
    [[nodiscard]] std::int32_t GetColumnAt(double iX) const override;
    [[nodiscard]] std::int32_t GetRowAt(double iY) const override;
    /// Throws zan_XFormatError for counts above the stored ones: only shrinking is taken.
    void MatchCounts(std::int32_t iColumns, std::int32_t iRows) override;

    void ColumnsInserted(std::int32_t iAt, std::int32_t iCount) override;
    void RowsInserted(std::int32_t iAt, std::int32_t iCount) override;
    void ColumnsRemoved(std::int32_t iFirst, std::int32_t iCount) override;
    void RowsRemoved(std::int32_t iFirst, std::int32_t iCount) override;
    void ColumnsMoved(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) override;
    void RowsMoved(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) override;

    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);
    [[nodiscard]] std::int32_t GetLevelSize() const;

private:
    double mDefaultWidth;
    double mDefaultHeight;
    zan_CTableSizeList mWidths;
    zan_CTableSizeList mHeights;
};
