// zan_SRect: a rectangle in the framework's double coordinates.
#include "zan_SRect.h"

#include "zan_UGeometry.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Implements the rectangle's geometry by changing its four edges in place, plus a search for a
// free spot among obstacles. Union and Intersect finish by turning an empty result into all zeros,
// and the overlap tests build on that: they intersect a copy and look at what is left. The two
// alignment methods work out a new top-left corner for each axis separately and leave the actual
// move to MoveTo.
zan_SPoint zan_SRect::GetCenter() const noexcept {
    return {zan_Half(left + right), zan_Half(top + bottom)};
}

bool zan_SRect::IsFinite() const noexcept {
    return zan_IsFiniteDouble(left) && zan_IsFiniteDouble(top) && zan_IsFiniteDouble(right) &&
           zan_IsFiniteDouble(bottom);
}

// The other rectangle's emptiness is tested first, so an empty one is contained even in an empty
// one. Two opposite corners are enough because the sides are parallel to the axes.
bool zan_SRect::ContainsRect(const zan_SRect& iOther) const noexcept {
    if (iOther.IsEmpty()) {
        return true;
    }
    if (IsEmpty()) {
        return false;
    }
    return Contains(iOther.TopLeft()) && Contains(iOther.BottomRight());
}

// Rectangles that merely touch do not intersect: 0..10 and 10..20 share only an edge of zero
// width, which counts as empty.
bool zan_SRect::Intersects(const zan_SRect& iOther) const noexcept {
    if (IsEmpty() || iOther.IsEmpty()) {
        return false;
    }
    zan_SRect common = *this;
    common.Intersect(iOther);
    return !common.IsEmpty();
}

void zan_SRect::CenterOn(const zan_SRect& iOther) noexcept {
    const zan_SPoint target = iOther.GetCenter();
    const zan_SPoint center = GetCenter();
    Offset(target.h - center.h, target.v - center.v);
}

void zan_SRect::Inset(double iDh, double iDv) noexcept {
    // With width 10 and dh 6, 12 < 10 fails and both edges go to the centre. A negative dh passes
    // for an ordered rectangle and moves the edges outwards.
    if (2.0 * iDh < right - left) {
        left += iDh;
        right -= iDh;
    } else {
        left = right = zan_Half(left + right);
    }
    if (2.0 * iDv < bottom - top) {
        top += iDv;
        bottom -= iDv;
    } else {
        top = bottom = zan_Half(top + bottom);
    }
}

void zan_SRect::Union(const zan_SRect& iOther) noexcept {
    // Without this exit an all-zero operand would stretch the result to the origin.
    if (iOther.IsEmpty()) {
        return;
    }
    if (IsEmpty()) {
        *this = iOther;
    } else {
        if (iOther.left < left) {
            left = iOther.left;
        }
        if (iOther.top < top) {
            top = iOther.top;
        }
        if (iOther.right > right) {
            right = iOther.right;
        }
        if (iOther.bottom > bottom) {
            bottom = iOther.bottom;
        }
    }
    ZeroIfEmpty();
}

// Disjoint operands first produce reversed edges, for example left 20 and right 10, which
// ZeroIfEmpty then clears; the position is lost with them.
void zan_SRect::Intersect(const zan_SRect& iOther) noexcept {
    if (iOther.left > left) {
        left = iOther.left;
    }
    if (iOther.top > top) {
        top = iOther.top;
    }
    if (iOther.right < right) {
        right = iOther.right;
    }
    if (iOther.bottom < bottom) {
        bottom = iOther.bottom;
    }
    ZeroIfEmpty();
}

void zan_SRect::Transpose() noexcept {
    *this = zan_SRect(bottom, right, top, left);
    // The exchange above leaves the edges reversed: (1, 2, 3, 5) becomes (5, 3, 2, 1), and
    // ordering them gives (2, 1, 5, 3).
    Normalize();
}

void zan_SRect::WriteTo(zan_CWriteStream& ioStream) const {
    ioStream.WriteDouble(left);
    ioStream.WriteDouble(top);
    ioStream.WriteDouble(right);
    ioStream.WriteDouble(bottom);
}

// The order must match WriteTo. The values are taken as they come, neither ordered nor zeroed when
// empty.
void zan_SRect::ReadFrom(zan_CReadStream& ioStream) {
    left = ioStream.ReadDouble();
    top = ioStream.ReadDouble();
    right = ioStream.ReadDouble();
    bottom = ioStream.ReadDouble();
}

namespace {

// New leading edge for one axis of AlignToAnchor; the code's four bits select the placement.
double PrivAnchoredStart(unsigned iBits, double iStart, double iAnchor, double iExtent) {
    switch (iBits) {
    case 1:
        return iAnchor;
    case 2:
        return iAnchor - iExtent;
    // An anchor is a point with no extent to stretch to, so 8 centres just as 4 does. Combined
    // bits such as 3 reach the default and leave the axis unchanged.
    case 4:
    case 8:
        return iAnchor - iExtent * 0.5;
    default:
        return iStart;
    }
}

} // namespace

// Code 0x21 puts the left and bottom edges on the anchor: (0, 0, 10, 4) with anchor (100, 50)
// becomes (100, 46, 110, 50).
void zan_SRect::AlignToAnchor(const zan_SPoint& iAnchor, std::uint16_t iCode) noexcept {
    const double newLeft = PrivAnchoredStart(iCode & 0x0Fu, left, iAnchor.h, Width());
    const double newTop = PrivAnchoredStart((iCode >> 4) & 0x0Fu, top, iAnchor.v, Height());
    MoveTo(newLeft, newTop);
}

void zan_SRect::AlignInRect(const zan_SRect& iFrame, std::uint16_t iCode) noexcept {
    double newLeft = left;
    switch (iCode & 0x0Fu) {
    case 1:
        newLeft = iFrame.left;
        break;
    case 2:
        newLeft = iFrame.right - Width();
        break;
    case 4:
        newLeft = (iFrame.left + iFrame.right) * 0.5 - Width() * 0.5;
        break;
    case 8:
        // Both edges are set before MoveTo runs, so that its horizontal shift is zero and the
        // stretched width survives.
        left = iFrame.left;
        right = iFrame.right;
        newLeft = iFrame.left;
        break;
    default:
        break;
    }
    double newTop = top;
    switch ((iCode >> 4) & 0x0Fu) {
    case 1:
        newTop = iFrame.top;
        break;
    case 2:
        newTop = iFrame.bottom - Height();
        break;
    case 4:
        newTop = (iFrame.top + iFrame.bottom) * 0.5 - Height() * 0.5;
        break;
    case 8:
        top = iFrame.top;
        bottom = iFrame.bottom;
        newTop = iFrame.top;
        break;
    default:
        break;
    }
    MoveTo(newLeft, newTop);
}

int zan_SRect::HitTestHandles(const zan_SPoint& iPoint, double iA, double iB) const noexcept {
    const double l = left;
    const double t = top;
    const double r = right;
    const double b = bottom;
    const double cx = l + (r - l) * 0.5;
    const double cy = t + (b - t) * 0.5;
    struct Handle {
        zan_SRect rect;
        int code;
    };
    // The first match wins, so the order matters: the edge strips also cover the corners and
    // middles and must come last. Each corner is an L of two boxes; with a = 4, b = 10 and the
    // top-left at (0, 0), the point (8, 2) misses the first box but hits the second, giving 2
    // rather than edge 1.
    const Handle handles[] = {
        {{l, t, l + iA, t + iB}, 2},
        {{l, t, l + iB, t + iA}, 2},
        {{r - iA, t, r, t + iB}, 4},
        {{r - iB, t, r, t + iA}, 4},
        {{r - iA, b - iB, r, b}, 8},
        {{r - iB, b - iA, r, b}, 8},
        {{l, b - iB, l + iA, b}, 10},
        {{l, b - iA, l + iB, b}, 10},
        {{cx - iA, t, cx + iA, t + iA}, 3},
        {{r - iA, cy - iA, r, cy + iA}, 6},
        {{cx - iA, b - iA, cx + iA, b}, 9},
        {{l, cy - iA, l + iA, cy + iA}, 12},
        {{l, t, r, t + iA}, 1},
        {{r - iA, t, r, b}, 5},
        {{l, b - iA, r, b}, 7},
        {{l, t, l + iA, b}, 11},
    };
    for (const Handle& handle : handles) {
        if (handle.rect.Contains(iPoint)) {
            return handle.code;
        }
    }
    return 0;
}

bool zan_FindFreePosition(const zan_SPoint& iSize, std::span<const zan_SRect> iObstacles,
                          zan_SPoint& oPosition, double iRightLimit, const zan_SPoint& iStart,
                          double iMarginH, double iMarginV, const zan_SPoint& iStep, double iRowStartH) {
    // The start is returned here without being checked against the right limit.
    if (iObstacles.empty()) {
        oPosition = iStart;
        return true;
    }
    // Candidates must start strictly left of this value, so one whose right edge would lie exactly
    // on the limit is not tried.
    const double lastLeft = iRightLimit - iSize.h;
    double v = iStart.v;
    double h = iStart.h;
    for (;;) {
        // Written as a negation so that a NaN row also ends the search.
        if (!(v < 10000.0)) {
            return false;
        }
        while (h < lastLeft) {
            zan_SRect grown(h, v, h + iSize.h, v + iSize.v);
            // The negative inset grows the candidate by the margins, so the obstacles themselves
            // stay unchanged.
            grown.Inset(-iMarginH, -iMarginV);
            bool free = true;
            for (const zan_SRect& obstacle : iObstacles) {
                zan_SRect common = grown;
                common.Intersect(obstacle);
                // Intersect has zeroed an empty overlap, so touching is allowed: width 10 at h 0
                // with margin 2 reaches 12, and an obstacle starting at 12 does not block it.
                if (!common.IsZero()) {
                    free = false;
                    break;
                }
            }
            if (free) {
                oPosition = zan_SPoint(h, v);
                return true;
            }
            if (!(iStep.h > 0.0) || h + iStep.h == h) {
                break; // a step that does not advance: the search must end
            }
            h += iStep.h;
        }
        if (!(iStep.v > 0.0) || v + iStep.v == v) {
            return false; // no later row to try
        }
        v += iStep.v;
        h = iRowStartH;
    }
}
