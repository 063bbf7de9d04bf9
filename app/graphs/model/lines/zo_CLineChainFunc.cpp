// Joins the points of each legend group in case order.
#include "zo_CLineChainFunc.h"

#include <algorithm>
#include <cmath>

zo_CLineChainFunc::zo_CLineChainFunc(std::int32_t iGroupCount)
    : mPreviousPoints(static_cast<std::size_t>(std::max(iGroupCount, 1))) {}

void zo_CLineChainFunc::operator()(double iX, double iY, std::int32_t iGroup, std::int32_t /*iUnused*/,
                                   std::int32_t /*iCase*/, bool /*iSelected*/) {
    if (!std::isfinite(iX) || !std::isfinite(iY) || iGroup < 0)
        return;
    // A group beyond the count the chains were sized for starts a chain of its own.
    if (static_cast<std::size_t>(iGroup) >= mPreviousPoints.size())
        mPreviousPoints.resize(static_cast<std::size_t>(iGroup) + 1);
    double h = 0.0;
    double v = 0.0;
    MapToPixels(iX, iY, h, v);
    SPrevious& previous = mPreviousPoints[static_cast<std::size_t>(iGroup)];
    if (previous.mFirst)
        previous.mFirst = false;
    else
        DrawSegment(previous.mH, previous.mV, h, v);
    previous.mH = h;
    previous.mV = v;
}
