// zan_CTableRange: a rectangular range of table cells.
#include "zan_CTableRange.h"

#include <algorithm>

// Tests and combines inclusive cell rectangles. Each operation checks for emptiness first, so an
// undefined or inverted edge never takes part in the minimum and maximum arithmetic.
bool zan_CTableRange::IsEmpty() const {
    if (left == kUndefined || top == kUndefined || right == kUndefined || bottom == kUndefined)
        return true;
    return left > right || top > bottom;
}

bool zan_CTableRange::Contains(const zan_CTableCell& iCell) const {
    return !IsEmpty() && iCell.column != kUndefined && iCell.row != kUndefined && left <= iCell.column &&
           iCell.column <= right && top <= iCell.row && iCell.row <= bottom;
}

bool zan_CTableRange::ContainsRange(const zan_CTableRange& iOther) const {
    return !IsEmpty() && !iOther.IsEmpty() && left <= iOther.left && iOther.right <= right &&
           top <= iOther.top && iOther.bottom <= bottom;
}

zan_CTableRange zan_CTableRange::Intersect(const zan_CTableRange& iOther) const {
    if (IsEmpty() || iOther.IsEmpty())
        return {};
    // Ranges that do not meet cross over here: columns 0..2 and 5..6 give left 5 and right 2. The
    // check below turns that into the all-undefined range.
    zan_CTableRange result(std::max(left, iOther.left), std::max(top, iOther.top),
                           std::min(right, iOther.right), std::min(bottom, iOther.bottom));
    if (result.IsEmpty())
        return {};
    return result;
}

zan_CTableRange zan_CTableRange::Union(const zan_CTableRange& iOther) const {
    if (IsEmpty())
        return iOther.IsEmpty() ? zan_CTableRange() : iOther;
    if (iOther.IsEmpty())
        return *this;
    // This is a bounding box, so it can hold cells of neither side: cells (0,0) and (2,2) give
    // nine cells.
    return {std::min(left, iOther.left), std::min(top, iOther.top), std::max(right, iOther.right),
            std::max(bottom, iOther.bottom)};
}
