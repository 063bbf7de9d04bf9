// zan_CPolygon: a list of polygon vertices in double coordinates, with its device points and bounds cached.
#pragma once

#include "zan_SPoint.h"
#include "zan_SRect.h"
#include "zan_STransform.h"

#include "platform/zan_win_SIntPoint.h"

#include <cstdint>
#include <vector>

/// The vertices of a polygon. Two caches spare repeated drawing at one scale: the vertices mapped to
/// device points for the last transform asked for, and the bounding rectangle. Every change of the points
/// drops both.
class zan_CPolygon {
public:
    zan_CPolygon() = default;
    explicit zan_CPolygon(const std::vector<zan_SPoint>& iPoints) : mPoints(iPoints) {}

    void AddPoint(const zan_SPoint& iPoint);
    [[nodiscard]] std::int32_t GetCount() const noexcept { return static_cast<std::int32_t>(mPoints.size()); }
    [[nodiscard]] const std::vector<zan_SPoint>& GetPoints() const noexcept { return mPoints; }
    void Clear();
    void Offset(double iDh, double iDv);
    void Scale(double iScaleH, double iScaleV);
    /// Every point (h, v) becomes (-v, h).
    void Rotate90();

    /// The points mapped by the transform and converted to device points (clamped to -32768..32767); the
    /// array kept from the last call when the points and the transform are unchanged.
    const std::vector<zan_win_SIntPoint>& GetDevicePoints(const zan_STransform& iTransform);
    /// The smallest rectangle holding every point; an empty rectangle for no points.
    void GetBounds(zan_SRect& oBounds);

    /// How often the device points were computed (for the callers that check the cache).
    [[nodiscard]] std::int32_t GetDeviceComputations() const noexcept { return mComputations; }

private:
    void PrivInvalidate() noexcept {
        mDevicePointsValid = false;
        mBoundsValid = false;
    }

    std::vector<zan_SPoint> mPoints;
    zan_STransform mTransform;
    std::vector<zan_win_SIntPoint> mDevicePoints;
    zan_SRect mBounds;
    bool mDevicePointsValid = false;
    bool mBoundsValid = false;
    std::int32_t mComputations = 0;
};
