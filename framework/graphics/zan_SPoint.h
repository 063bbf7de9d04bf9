// zan_SPoint: a point in the framework's double coordinates.
#pragma once

#include "zan_UGeometry.h"

#include "platform/zan_win_SIntPoint.h"

#include <limits>

/// A point: h grows to the right, v downwards. A plain value, copied freely.
struct zan_SPoint {
    double h = 0.0;
    double v = 0.0;

    constexpr zan_SPoint() noexcept = default;
    constexpr zan_SPoint(double iH, double iV) noexcept : h(iH), v(iV) {}
    /// From a device point, converted exactly.
    constexpr explicit zan_SPoint(const zan_win_SIntPoint& iPoint) noexcept
        : h(static_cast<double>(iPoint.x)), v(static_cast<double>(iPoint.y)) {}

    /// Converts h, then v by the device rule (clamped to -32768..32767, truncated toward zero).
    void ToIntPoint(zan_win_SIntPoint& oPoint) const noexcept {
        oPoint.x = zan_ToDeviceInt(h);
        oPoint.y = zan_ToDeviceInt(v);
    }
    [[nodiscard]] zan_win_SIntPoint ToIntPoint() const noexcept {
        zan_win_SIntPoint point;
        ToIntPoint(point);
        return point;
    }

    /// Exchanges h and v.
    void Swap() noexcept {
        const double h0 = h;
        h = v;
        v = h0;
    }

    /// Snaps h and v to the grid of the given steps through the given origin; a zero (or NaN) step
    /// leaves its coordinate alone.
    void SnapToGrid(const zan_SPoint& iStep, const zan_SPoint& iOrigin) noexcept;
    /// value = origin + step × rint((value − origin) / step), halves to even.
    static void SnapValueToGrid(double& ioValue, double iStep, double iOrigin) noexcept;

    [[nodiscard]] bool Equals(const zan_SPoint& iOther) const noexcept {
        return h == iOther.h && v == iOther.v;
    }
    friend bool operator==(const zan_SPoint& iA, const zan_SPoint& iB) noexcept { return iA.Equals(iB); }
};

/// Exchanges h and v of both points.
inline void zan_SwapPointPair(zan_SPoint& ioFirst, zan_SPoint& ioSecond) noexcept {
    ioFirst.Swap();
    ioSecond.Swap();
}

inline constexpr zan_SPoint zan_kZeroPoint{0.0, 0.0};
inline constexpr zan_SPoint zan_kUndefinedPoint{std::numeric_limits<double>::quiet_NaN(),
                                                std::numeric_limits<double>::quiet_NaN()};
