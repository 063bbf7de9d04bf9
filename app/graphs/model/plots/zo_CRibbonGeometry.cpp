// Where the bands and tiles of a ribbon chart lie in view pixels.
#include "zo_CRibbonGeometry.h"

zan_SRect zo_CRibbonGeometry::RowRect(std::int32_t iRow, double iFrom, double iTo) const {
    const double centre = mCellPixel(static_cast<double>(iRow));
    const double total = mTotalCount > 0 ? static_cast<double>(mTotalCount) : 1.0;
    zan_SRect rect(centre - mHalfCellWidth, mPercentPixel((mRunningCount + iTo) * 100.0 / total),
                   centre + mHalfCellWidth, mPercentPixel((mRunningCount + iFrom) * 100.0 / total));
    if (mTransposed) {
        // The proportional axis then runs horizontally, its high percents to the right.
        rect = Transposed(rect);
        rect.Normalize();
        rect.left -= 1.0;
    }
    rect.bottom += 1.0;
    return rect;
}

zan_SRect zo_CRibbonGeometry::TileRect(const zan_SRect& iRowRect, double iBefore, double iCount,
                                       double iRowTotal) const {
    const zan_SRect row = mTransposed ? Transposed(iRowRect) : iRowRect;
    const double width = row.right - row.left;
    const double total = iRowTotal > 0.0 ? iRowTotal : 1.0;
    zan_SRect tile(row.left + iBefore / total * width, row.top, row.left + (iBefore + iCount) / total * width,
                   row.bottom);
    if (mTransposed)
        tile = Transposed(tile);
    tile.right += 1.0;
    tile.bottom += 1.0;
    return tile;
}
