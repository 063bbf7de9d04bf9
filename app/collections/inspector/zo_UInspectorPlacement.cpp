// zo_UInspectorPlacement: where an inspector window goes on the desktop.
#include "zo_UInspectorPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

// Plain rectangle arithmetic in screen units, without state. For a new window OpenInspector tests
// the stored rectangle, computes a default if needed and keeps it on the desktop; once the tabs
// are known the default is widened and kept on the desktop again.
constexpr double kWidth = 255.0;
constexpr double kHeight = 245.0;
constexpr double kGap = 20.0;

} // namespace

zan_SRect zo_CalcInspectorRect(const zan_SPoint& iFramePosition, const zan_SPoint& iFrameSize,
                               const zan_SRect& iDesktop) {
    const zan_SPoint& p = iFramePosition;
    const zan_SPoint& s = iFrameSize;
    const zan_SRect& d = iDesktop;
    double x = p.h;
    double y = p.v;
    // A frame at (400, 100) on a desktop of 1920 by 1080 gives (145, 100, 400, 345), touching the
    // frame's left edge.
    if (p.h - kWidth > d.left && p.v + kHeight < d.bottom) {
        x = p.h - kWidth;
    } else if (p.h + kWidth < d.right && p.v + s.v + kHeight < d.bottom) {
        y = p.v + s.v + kGap;
    } else if (p.h + s.h + kWidth < d.right && p.v + kHeight < d.bottom) {
        x = p.h + s.h;
    } else {
        // A frame top of 900 gives 655; one of 150 would give -95 and becomes 20.
        y = p.v - kHeight < kGap ? kGap : p.v - kHeight;
    }
    if (y < kGap)
        y = kGap;
    return zan_SRect(x, y, x + kWidth, y + kHeight);
}

zan_SRect zo_WidenInspectorRect(zan_SRect iRect, double iExtra, double iFrameLeft,
                                const zan_SRect& iDesktop) {
    // Equality counts as left, as the left place ends exactly at the frame's edge.
    if (iRect.right <= iFrameLeft)
        iRect.left -= iExtra;
    else
        iRect.right += iExtra;
    // The left edge wins: a rectangle wider than the desktop starts at its left and runs out on
    // the right.
    if (iRect.left < iDesktop.left)
        iRect.Offset(iDesktop.left - iRect.left, 0.0);
    else if (iRect.right > iDesktop.right)
        iRect.Offset(std::max(iDesktop.right - iRect.right, iDesktop.left - iRect.left), 0.0);
    return iRect;
}

bool zo_KeepRectOnDesktop(zan_SRect& ioRect, const zan_SRect& iDesktop) {
    // Touching is not meeting: a top at the desktop's own top, 0, has the band -20 to 0 and is
    // moved to 20.
    const zan_SRect band(ioRect.left, ioRect.top - kGap, ioRect.right, ioRect.top);
    const bool meets = band.left < iDesktop.right && iDesktop.left < band.right && band.top < iDesktop.bottom &&
                       iDesktop.top < band.bottom;
    if (meets)
        return false;
    const double width = ioRect.right - ioRect.left;
    const double height = ioRect.bottom - ioRect.top;
    ioRect.left = iDesktop.left + kGap;
    ioRect.top = iDesktop.top + kGap;
    ioRect.right = ioRect.left + width;
    ioRect.bottom = ioRect.top + height;
    return true;
}

bool zo_IsFiniteRect(const zan_SRect& iRect) {
    return std::isfinite(iRect.left) && std::isfinite(iRect.top) && std::isfinite(iRect.right) &&
           std::isfinite(iRect.bottom);
}
