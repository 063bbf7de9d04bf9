// zan_SPoint: a point in the framework's double coordinates.
#include "zan_SPoint.h"

#include "zan_UGeometry.h"

#include <cmath>

void zan_SPoint::SnapToGrid(const zan_SPoint& iStep, const zan_SPoint& iOrigin) noexcept {
    SnapValueToGrid(h, iStep.h, iOrigin.h);
    SnapValueToGrid(v, iStep.v, iOrigin.v);
}

void zan_SPoint::SnapValueToGrid(double& ioValue, double iStep, double iOrigin) noexcept {
    if (iStep == 0.0 || std::isnan(iStep)) {
        return; // no grid to snap to; never divide by a zero step
    }
    // std::nearbyint in the default rounding mode rounds halves to even.
    ioValue = iOrigin + iStep * std::nearbyint((ioValue - iOrigin) / iStep);
}
