// Where the bands and tiles of a ribbon chart lie in view pixels.
#pragma once

#include "framework/graphics/zan_SRect.h"

#include <cstdint>
#include <functional>

/**
 * The band of a row spans its share of all cases from where the band before it ended; its tiles split
 * its width by the legend categories' counts. Pixels come from the two axis views' mappings: the cell
 * axis maps a row index to its centre, the proportional axis maps a percent.
 */
struct zo_CRibbonGeometry {
    std::function<double(double)> mCellPixel;
    std::function<double(double)> mPercentPixel;
    bool mTransposed = false;
    double mHalfCellWidth = 0.0;
    std::int32_t mTotalCount = 0;
    std::int32_t mRunningCount = 0;

    /** The band of row iRow for the count interval (from, to) after the rows visited so far. */
    [[nodiscard]] zan_SRect RowRect(std::int32_t iRow, double iFrom, double iTo) const;
    /** The tile showing n cases after c of the row's T, within the row rectangle. */
    [[nodiscard]] zan_SRect TileRect(const zan_SRect& iRowRect, double iBefore, double iCount, double iRowTotal) const;
    /** The next row starts where this one ended. */
    void Advance(std::int32_t iRowTotal) { mRunningCount += iRowTotal; }

    [[nodiscard]] static zan_SRect Transposed(const zan_SRect& iRect) {
        return {iRect.top, iRect.left, iRect.bottom, iRect.right};
    }
};
