// zan_CTableScrollInfo: a scroll info whose chunks are the columns or rows of a table view's table.
#pragma once

#include "framework/ui/views/zan_CChunkScrollInfo.h"

class zan_CTable;

/// Follows the first table view among its views that shows a table: horizontally (orientation 1) its
/// chunks are the table's columns, vertically (2) its rows, so that line steps snap to cell edges.
/// Without such a view it has no chunks.
class zan_CTableScrollInfo : public zan_CChunkScrollInfo {
public:
    explicit zan_CTableScrollInfo(std::int32_t iOrientation) : zan_CChunkScrollInfo(iOrientation) {}

    [[nodiscard]] std::int32_t GetChunkCount() const override;
    [[nodiscard]] double GetChunkSize(std::int32_t iIndex) const override;

private:
    [[nodiscard]] const zan_CTable* PrivTable() const;
    /// The table's columns or rows by the orientation; 0 without a table or its geometry.
    [[nodiscard]] std::int32_t PrivChunkCount(const zan_CTable* iTable) const;
};
