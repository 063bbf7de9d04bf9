// zan_SRect: a rectangle in the framework's double coordinates.
#pragma once

#include "zan_SPoint.h"
#include "zan_UGeometry.h"

#include "platform/zan_win_SIntRect.h"

#include <cstdint>
#include <limits>
#include <span>

class zan_CReadStream;
class zan_CWriteStream;

/// A rectangle (left, top, right, bottom). Empty when left ≥ right or top ≥ bottom (a NaN never makes it
/// empty); the canonical empty rectangle is all zeros, the undefined rectangle all NaN. A plain value.
struct zan_SRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    constexpr zan_SRect() noexcept = default;
    constexpr zan_SRect(double iLeft, double iTop, double iRight, double iBottom) noexcept
        : left(iLeft), top(iTop), right(iRight), bottom(iBottom) {}
    /// From the top-left and the bottom-right corners.
    constexpr zan_SRect(const zan_SPoint& iTopLeft, const zan_SPoint& iBottomRight) noexcept
        : left(iTopLeft.h), top(iTopLeft.v), right(iBottomRight.h), bottom(iBottomRight.v) {}
    /// From a device rectangle, converted exactly.
    constexpr explicit zan_SRect(const zan_win_SIntRect& iRect) noexcept
        : left(iRect.left), top(iRect.top), right(iRect.right), bottom(iRect.bottom) {}

    [[nodiscard]] double Width() const noexcept { return right - left; }
    [[nodiscard]] double Height() const noexcept { return bottom - top; }
    [[nodiscard]] zan_SPoint TopLeft() const noexcept { return {left, top}; }
    [[nodiscard]] zan_SPoint BottomRight() const noexcept { return {right, bottom}; }
    [[nodiscard]] zan_SPoint GetCenter() const noexcept;

    [[nodiscard]] bool IsEmpty() const noexcept { return left >= right || top >= bottom; }
    /// True when no value is NaN or infinite.
    [[nodiscard]] bool IsFinite() const noexcept;
    [[nodiscard]] bool IsZero() const noexcept {
        return left == 0.0 && top == 0.0 && right == 0.0 && bottom == 0.0;
    }
    [[nodiscard]] bool Equals(const zan_SRect& iOther) const noexcept {
        return left == iOther.left && top == iOther.top && right == iOther.right && bottom == iOther.bottom;
    }
    friend bool operator==(const zan_SRect& iA, const zan_SRect& iB) noexcept { return iA.Equals(iB); }

    /// All four edges count as inside.
    [[nodiscard]] bool Contains(const zan_SPoint& iPoint) const noexcept {
        return left <= iPoint.h && iPoint.h <= right && top <= iPoint.v && iPoint.v <= bottom;
    }
    /// An empty rectangle is contained in every rectangle; nothing else is contained in an empty one.
    [[nodiscard]] bool ContainsRect(const zan_SRect& iOther) const noexcept;
    [[nodiscard]] bool Intersects(const zan_SRect& iOther) const noexcept;

    void SetEmpty() noexcept { left = top = right = bottom = 0.0; }
    void ZeroIfEmpty() noexcept {
        if (IsEmpty()) {
            SetEmpty();
        }
    }
    void Offset(double iDh, double iDv) noexcept {
        left += iDh;
        right += iDh;
        top += iDv;
        bottom += iDv;
    }
    /// Moves the top-left corner to (h, v), keeping width and height.
    void MoveTo(double iH, double iV) noexcept {
        right = iH - left + right;
        left = iH;
        bottom = iV - top + bottom;
        top = iV;
    }
    /// Offsets this rectangle so that its centre is the other's centre.
    void CenterOn(const zan_SRect& iOther) noexcept;
    /// Moves each pair of edges inwards by dh, dv; a rectangle not wider than 2 × dh (taller than 2 × dv)
    /// collapses to its centre instead of turning inside out. Negative values grow it.
    void Inset(double iDh, double iDv) noexcept;
    void AddEdges(const zan_SRect& iOther) noexcept {
        left += iOther.left;
        top += iOther.top;
        right += iOther.right;
        bottom += iOther.bottom;
    }
    /// The smallest rectangle holding both; an empty operand is ignored.
    void Union(const zan_SRect& iOther) noexcept;
    /// The common part; an empty result becomes (0, 0, 0, 0).
    void Intersect(const zan_SRect& iOther) noexcept;
    /// Swaps left/right and top/bottom where they are reversed.
    void Normalize() noexcept {
        if (left > right) {
            const double swap = left;
            left = right;
            right = swap;
        }
        if (top > bottom) {
            const double swap = top;
            top = bottom;
            bottom = swap;
        }
    }
    /// Exchanges the horizontal and vertical values.
    void Transpose() noexcept;

    /// Converts left, top, right, bottom by the device rule (clamped to -32768..32767, truncated).
    void ToIntRect(zan_win_SIntRect& oRect) const noexcept {
        oRect.left = zan_ToDeviceInt(left);
        oRect.top = zan_ToDeviceInt(top);
        oRect.right = zan_ToDeviceInt(right);
        oRect.bottom = zan_ToDeviceInt(bottom);
    }
    [[nodiscard]] zan_win_SIntRect ToIntRect() const noexcept {
        zan_win_SIntRect rect;
        ToIntRect(rect);
        return rect;
    }

    /// Stream form: left, top, right, bottom as 8-byte doubles (byte-reversed when the stream swaps).
    [[nodiscard]] static constexpr std::int32_t GetStreamedSize() noexcept { return 32; }
    void WriteTo(zan_CWriteStream& ioStream) const;
    void ReadFrom(zan_CReadStream& ioStream);

    /// Moves the rectangle so that the point of it chosen by the alignment code lies on the anchor. The
    /// low four bits place it horizontally (0 unchanged, 1 left edge, 2 right edge, 4 and 8 centred), bits
    /// 4 to 7 vertically in the same way.
    void AlignToAnchor(const zan_SPoint& iAnchor, std::uint16_t iCode) noexcept;
    /// Places the rectangle inside the frame by the alignment code: 1 left (top), 2 right (bottom), 4
    /// centred, 8 stretched to the frame's edges.
    void AlignInRect(const zan_SRect& iFrame, std::uint16_t iCode) noexcept;
    /// The handle of this rectangle that the point hits: corners 2, 4, 8, 10 (sizes a × b in either
    /// orientation), middles 3, 6, 9, 12 (2a × a), edges 1, 5, 7, 11 (width a); 0 for none.
    [[nodiscard]] int HitTestHandles(const zan_SPoint& iPoint, double iSizeA, double iSizeB) const noexcept;
};

inline constexpr zan_SRect zan_kZeroRect{0.0, 0.0, 0.0, 0.0};
inline constexpr zan_SRect zan_kUndefinedRect{
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};

/// Finds where a rectangle of the given size can go without coming within the margins of any obstacle:
/// rows from the start point (later rows from row start h, one step v lower), candidates one step h apart
/// up to the right limit. With no obstacles the start point is the answer. Fails (false) once a row
/// would start at v ≥ 10000, and ends early when a step is not positive.
[[nodiscard]] bool zan_FindFreePosition(const zan_SPoint& iSize, std::span<const zan_SRect> iObstacles,
                                        zan_SPoint& oPosition, double iRightLimit, const zan_SPoint& iStart,
                                        double iMarginH, double iMarginV, const zan_SPoint& iStep,
                                        double iRowStartH);
