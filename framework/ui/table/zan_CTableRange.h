// zan_CTableRange: a rectangular range of table cells.
#pragma once

#include "zan_CTableCell.h"

#include <cstdint>

/// Cells left..right by top..bottom, edges included. All four at kUndefined is the empty range; a range
/// with an undefined corner or an inverted one is empty too.
class zan_CTableRange {
public:
    static constexpr std::int32_t kUndefined = zan_CTableCell::kUndefined;

    zan_CTableRange() = default;
    zan_CTableRange(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom)
        : left(iLeft), top(iTop), right(iRight), bottom(iBottom) {}
    /// The range spanning two corner cells.
    zan_CTableRange(const zan_CTableCell& iTopLeft, const zan_CTableCell& iBottomRight)
        : left(iTopLeft.column), top(iTopLeft.row), right(iBottomRight.column), bottom(iBottomRight.row) {}
    /// The one-cell range.
    explicit zan_CTableRange(const zan_CTableCell& iCell) : zan_CTableRange(iCell, iCell) {}

    void Set(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom) {
        left = iLeft;
        top = iTop;
        right = iRight;
        bottom = iBottom;
    }
    void SetEmpty() { left = top = right = bottom = kUndefined; }

    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] bool Contains(const zan_CTableCell& iCell) const;
    /// True when every cell of the other range is in this one; an empty range is in none.
    [[nodiscard]] bool ContainsRange(const zan_CTableRange& iOther) const;
    /// The common part; empty when they do not meet.
    [[nodiscard]] zan_CTableRange Intersect(const zan_CTableRange& iOther) const;
    /// The smallest range holding both; an empty side gives the other.
    [[nodiscard]] zan_CTableRange Union(const zan_CTableRange& iOther) const;
    [[nodiscard]] zan_CTableCell TopLeft() const { return {left, top}; }
    [[nodiscard]] zan_CTableCell BottomRight() const { return {right, bottom}; }

    friend bool operator==(const zan_CTableRange&, const zan_CTableRange&) = default;

    std::int32_t left = kUndefined;
    std::int32_t top = kUndefined;
    std::int32_t right = kUndefined;
    std::int32_t bottom = kUndefined;
};
