// zan_CPolygon: a list of polygon vertices in double coordinates, with its device points and bounds cached.
#include "zan_CPolygon.h"

#include <algorithm>
#include <limits>

// Stores polygon vertices and derives device points and bounds from them on demand. Methods that
// change the vertices end in PrivInvalidate, which only clears two flags; GetDevicePoints and
// GetBounds each refill their own cache on the next call. A new method that edits mPoints must
// invalidate too, or stale coordinates are drawn.
void zan_CPolygon::AddPoint(const zan_SPoint& iPoint) {
    mPoints.push_back(iPoint);
    PrivInvalidate();
}

void zan_CPolygon::Clear() {
    mPoints.clear();
    mDevicePoints.clear();
    PrivInvalidate();
}

void zan_CPolygon::Offset(double iDh, double iDv) {
    for (zan_SPoint& point : mPoints) {
        point.h += iDh;
        point.v += iDv;
    }
    PrivInvalidate();
}

void zan_CPolygon::Scale(double iScaleH, double iScaleV) {
    for (zan_SPoint& point : mPoints) {
        point.h *= iScaleH;
        point.v *= iScaleV;
    }
    PrivInvalidate();
}

void zan_CPolygon::Rotate90() {
    for (zan_SPoint& point : mPoints) {
        // Saved first because point.h is overwritten before point.v needs it: (3, 1) becomes (-1,
        // 3).
        const double h = point.h;
        point.h = -point.v;
        point.v = h;
    }
    PrivInvalidate();
}

// Returns a reference to the cache itself, so a later call with another transform rewrites the
// array a caller still holds.
const std::vector<zan_win_SIntPoint>& zan_CPolygon::GetDevicePoints(const zan_STransform& iTransform) {
    if (mDevicePointsValid && iTransform.Equals(mTransform)) {
        return mDevicePoints;
    }
    mDevicePoints.resize(mPoints.size());
    for (std::size_t i = 0; i < mPoints.size(); ++i) {
        zan_SPoint point = mPoints[i];
        iTransform.MapPoint(point);
        point.ToIntPoint(mDevicePoints[i]);
    }
    mTransform = iTransform;
    mDevicePointsValid = true;
    ++mComputations;
    return mDevicePoints;
}

void zan_CPolygon::GetBounds(zan_SRect& oBounds) {
    if (!mBoundsValid) {
        constexpr double kMax = std::numeric_limits<double>::max();
        // Starts inverted so that the first point replaces all four sides: (3, 1) and (-2, 4) give
        // -2, 1, 3, 4. Without points the inverted box is returned.
        zan_SRect bounds(kMax, kMax, -kMax, -kMax);
        for (const zan_SPoint& point : mPoints) {
            bounds.left = std::min(bounds.left, point.h);
            bounds.top = std::min(bounds.top, point.v);
            bounds.right = std::max(bounds.right, point.h);
            bounds.bottom = std::max(bounds.bottom, point.v);
        }
        mBounds = bounds;
        mBoundsValid = true;
    }
    oBounds = mBounds;
}
