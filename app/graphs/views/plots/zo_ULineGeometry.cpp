// Straight lines over plots: clipping to the axes, drawing, hit tests by thirds, digits and equation texts.
#include "zo_ULineGeometry.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/lines/zo_CMovableLine.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CTextBoxShape.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_COneLineTextView.h"

#include <algorithm>
#include <cmath>

namespace {

// Clips y = slope × x + intercept to the bounds of two axes and works on from the two ends.
// ClipInValues finds them in axis values, zo_ClipLineToAxes turns them into pixels, and drawing,
// hit testing and the line digit search start from those pixels. The digit search clips again with
// rounded coefficients to see how far the ends move, and the equation text takes its digit counts
// from it. Clipping itself does not reject NaN, so its callers test the coefficients first.
// Nothing is kept between calls.
constexpr double kHitTolerance = 3.0;
// Ends both digit searches even when rounding never comes within a pixel.
constexpr std::int32_t kMostDigits = 12;

// The two ends in axis values, not pixels; ClipInValues returns them with x1 no greater than x2.
struct SLineEnds {
    double x1;
    double y1;
    double x2;
    double y2;
};

// Puts each end on one bound first and, where the other coordinate falls outside, moves it along
// the line to the bound it passed. With both axes 0 .. 10, y = 2x + 4 starts at (-2, 0), which
// becomes (0, 4), and ends at (3, 10).
SLineEnds ClipInValues(double m, double b, double iXMin, double iXMax, double iYMin, double iYMax) {
    SLineEnds e{};
    // Steep lines start from the y bounds and divide by the slope, which cannot be 0 here.
    if (std::fabs(m) > 1.0) {
        e.x1 = (iYMin - b) / m;
        e.y1 = iYMin;
        if (e.x1 < iXMin) {
            e.x1 = iXMin;
            e.y1 = m * iXMin + b;
        } else if (e.x1 > iXMax) {
            e.x1 = iXMax;
            e.y1 = m * iXMax + b;
        }
        e.x2 = (iYMax - b) / m;
        e.y2 = iYMax;
        if (e.x2 > iXMax) {
            e.x2 = iXMax;
            e.y2 = m * iXMax + b;
        } else if (e.x2 < iXMin) {
            e.x2 = iXMin;
            e.y2 = m * iXMin + b;
        }
    } else {
        // Flatter lines start from the x bounds and divide only when y is out of range. A slope of
        // 0 gets that far only if the whole line lies above or below the axes; x then becomes
        // infinite.
        e.x1 = iXMin;
        e.y1 = m * iXMin + b;
        if (e.y1 < iYMin) {
            e.y1 = iYMin;
            e.x1 = (iYMin - b) / m;
        } else if (e.y1 > iYMax) {
            e.y1 = iYMax;
            e.x1 = (iYMax - b) / m;
        }
        e.x2 = iXMax;
        e.y2 = m * iXMax + b;
        if (e.y2 > iYMax) {
            e.y2 = iYMax;
            e.x2 = (iYMax - b) / m;
        } else if (e.y2 < iYMin) {
            e.y2 = iYMin;
            e.x2 = (iYMin - b) / m;
        }
    }
    // A steep falling line reaches the lower y bound at its larger x: y = -2x + 10 on 0 .. 10
    // gives (5, 0) and (0, 10), which are exchanged here, each y going with its x.
    if (e.x1 > e.x2) {
        std::swap(e.x1, e.x2);
        std::swap(e.y1, e.y2);
    }
    return e;
}

// The decimals are an output the call needs; only the rounded value is used.
double RoundTo(double iValue, std::int32_t iDigits) {
    double rounded = iValue;
    std::int32_t decimals = 0;
    zan_RoundToSignificant(iValue, iDigits, &rounded, &decimals);
    return rounded;
}

// The largest change in any single coordinate, not a distance: an end that moves by (3, 4) counts
// as 4.
double LargestMove(const zan_SPoint& iP1, const zan_SPoint& iP2, const zan_SPoint& iQ1,
                   const zan_SPoint& iQ2) {
    return std::max({std::fabs(iP1.h - iQ1.h), std::fabs(iP1.v - iQ1.v), std::fabs(iP2.h - iQ2.h),
                     std::fabs(iP2.v - iQ2.v)});
}

} // namespace

void zo_ClipLineToAxes(double iSlope, double iIntercept, zo_CCellLinearAxisView& iXView,
                       zo_CCellLinearAxisView& iYView, zan_SPoint& oP1, zan_SPoint& oP2) {
    const SLineEnds e = ClipInValues(iSlope, iIntercept, iXView.GetLowerBound(), iXView.GetUpperBound(),
                                     iYView.GetLowerBound(), iYView.GetUpperBound());
    oP1 = zan_SPoint(iXView.CellToPixel(e.x1), iYView.CellToPixel(e.y1));
    oP2 = zan_SPoint(iXView.CellToPixel(e.x2), iYView.CellToPixel(e.y2));
}

void zo_DrawLineAcrossAxes(zan_CGraphicsContext& ioContext, double iSlope, double iIntercept,
                           zo_CCellLinearAxisView& iXView, zo_CCellLinearAxisView& iYView,
                           const zan_SFillStyle& iFill) {
    if (std::isnan(iSlope) || std::isnan(iIntercept))
        return;
    zan_SPoint p1;
    zan_SPoint p2;
    zo_ClipLineToAxes(iSlope, iIntercept, iXView, iYView, p1, p2);
    // Ends at infinity (a line that misses the axes) have nothing to draw.
    if (!std::isfinite(p1.h) || !std::isfinite(p1.v) || !std::isfinite(p2.h) || !std::isfinite(p2.v))
        return;
    zan_DrawLine(ioContext, p1, p2, 2, iFill, zan_kDefaultPen);
}

// Perpendicular distance, from the line written as -slope × x + y - intercept = 0. The point (0,
// 0) and y = x + 2 give 2 / √2, about 1.41. Both coordinates need the same unit, which is why the
// hit test passes pixels and a pixel slope.
double zo_PointLineDistance(double iX, double iY, double iSlope, double iIntercept) {
    return std::fabs(-iSlope * iX + iY - iIntercept) / std::sqrt(iSlope * iSlope + 1.0);
}

std::int32_t zo_HitTestLine(const zan_SPoint& iPoint, double iSlope, double iIntercept,
                            zo_CCellLinearAxisView& iXView, zo_CCellLinearAxisView& iYView, double& oPivotX,
                            double& oPivotY) {
    // Leaves the pivot outputs unwritten, so the caller cannot rely on them after NaN
    // coefficients.
    if (std::isnan(iSlope) || std::isnan(iIntercept))
        return 0;
    zan_SPoint p1;
    zan_SPoint p2;
    zo_ClipLineToAxes(iSlope, iIntercept, iXView, iYView, p1, p2);
    bool onLine = false;
    double along = 0.0;
    // A line upright in pixels has no slope to divide by; its distance is purely horizontal and
    // the position along it comes from v.
    if (p1.h == p2.h) {
        onLine = std::fabs(iPoint.h - p1.h) < kHitTolerance;
        along = (iPoint.v - p1.v) / (p2.v - p1.v);
    } else {
        // Slope and intercept again, now through the two pixel ends. From (0, 100) to (300, 40)
        // they are -0.2 and 100, and a hit at h = 90 has along = 0.3, the first third.
        const double s = (p2.v - p1.v) / (p2.h - p1.h);
        const double c = (p2.h * p1.v - p1.h * p2.v) / (p2.h - p1.h);
        onLine = zo_PointLineDistance(iPoint.h, iPoint.v, s, c) < kHitTolerance;
        along = (iPoint.h - p1.h) / (p2.h - p1.h);
    }
    std::int32_t part = 0;
    if (onLine)
        part = along < 1.0 / 3.0 ? 1 : along < 2.0 / 3.0 ? 2 : 3;
    const zan_SPoint& pivot = part == 1 ? p2 : p1;
    oPivotX = iXView.PixelToCell(pivot.h);
    oPivotY = iYView.PixelToCell(pivot.v);
    return part;
}

bool zo_LineCrossesAxes(double iSlope, double iIntercept, const zo_CCellLinearAxis& iXAxis,
                        const zo_CCellLinearAxis& iYAxis) {
    return zo_IsLineInPlot(iSlope, iIntercept, iXAxis.GetLowerBound(), iXAxis.GetUpperBound(),
                           iYAxis.GetLowerBound(), iYAxis.GetUpperBound());
}

void zo_FindLineDigits(double iSlope, double iIntercept, zo_CCellLinearAxisView& iXView,
                       zo_CCellLinearAxisView& iYView, std::int16_t& oSlopeDigits,
                       std::int16_t& oInterceptDigits) {
    oSlopeDigits = 0;
    oInterceptDigits = 0;
    if (!std::isfinite(iSlope) || !std::isfinite(iIntercept))
        return;
    zan_SPoint r1;
    zan_SPoint r2;
    zo_ClipLineToAxes(iSlope, iIntercept, iXView, iYView, r1, r2);
    // Rounds one coefficient and keeps the other exact, so each count is found independently. The
    // count rises while an end moves by more than a pixel; on reaching kMostDigits the loop stops
    // without trying that count. A NaN error compares false and also ends it.
    const auto digitsFor = [&](std::int32_t iFirst, bool iRoundSlope) {
        std::int32_t d = iFirst;
        double err = 0.0;
        do {
            zan_SPoint q1;
            zan_SPoint q2;
            if (iRoundSlope)
                zo_ClipLineToAxes(RoundTo(iSlope, d), iIntercept, iXView, iYView, q1, q2);
            else
                zo_ClipLineToAxes(iSlope, RoundTo(iIntercept, d), iXView, iYView, q1, q2);
            err = LargestMove(r1, r2, q1, q2);
            if (err > 1.0)
                ++d;
        } while (err > 1.0 && d < kMostDigits);
        return static_cast<std::int16_t>(d);
    };
    oInterceptDigits = digitsFor(2, false);
    oSlopeDigits = digitsFor(3, true);
}

std::int16_t zo_FindValueDigits(double iValue, zo_CCellLinearAxisView& iView) {
    if (!std::isfinite(iValue))
        return 0;
    const double p0 = iView.CellToPixel(iValue);
    std::int32_t d = 2;
    // The negated comparison makes a NaN difference count as too far, so the search goes on to the
    // cap. At 2 pixels per unit, 123.456 rounded to 120 is off by 6.9 pixels, but 123 by only 0.9,
    // giving 3 digits.
    while (d < kMostDigits && !(std::fabs(iView.CellToPixel(RoundTo(iValue, d)) - p0) <= 1.0))
        ++d;
    return static_cast<std::int16_t>(d);
}

void zo_MakeLineEquationText(double iSlope, double iIntercept, zo_CCellLinearAxisView* iXView,
                             zo_CCellLinearAxisView* iYView, zan_CString& oText) {
    oText.Clear();
    zan_CString xName("x");
    zan_CString yName("y");
    if (iXView != nullptr && iXView->GetAxis() != nullptr)
        iXView->GetAxis()->GetLabel(xName);
    if (iYView != nullptr && iYView->GetAxis() != nullptr)
        iYView->GetAxis()->GetLabel(yName);
    std::int16_t slopeDigits = 3;
    std::int16_t interceptDigits = 2;
    // Skipped for coefficients that are not finite, since the search would set both counts to 0 in
    // place of the defaults.
    if (iXView != nullptr && iYView != nullptr && std::isfinite(iSlope) && std::isfinite(iIntercept))
        zo_FindLineDigits(iSlope, iIntercept, *iXView, *iYView, slopeDigits, interceptDigits);
    oText = yName;
    oText.Append(" = ");
    zan_CString number;
    // A constant keeps its own sign and is written even when it is 0, as in "y = 0"; otherwise
    // nothing would follow the equals sign.
    if (iSlope == 0.0) {
        zan_RealToSignificantText(iIntercept, interceptDigits, number);
        oText.Append(number);
        return;
    }
    zan_RealToSignificantText(iSlope, slopeDigits, number);
    oText.Append(number);
    oText.Append(xName);
    // The sign becomes the operator and the number is written without it: slope 2 and intercept -1
    // read "y = 2x - 1", not "2x + -1".
    if (iIntercept > 0.0)
        oText.Append(" + ");
    else if (iIntercept < 0.0)
        oText.Append(" - ");
    if (iIntercept != 0.0) {
        zan_RealToSignificantText(std::fabs(iIntercept), interceptDigits, number);
        oText.Append(number);
    }
}

zan_COneLineTextView* zo_MakeEquationTextView(zan_CSuperView& ioSuperView, const zan_SFillStyle& iFill) {
    const zan_CTextBoxShape shape(zan_CString(), zan_SRect(0.0, 0.0, 1.0, 16.0),
                                  zan_GetDefaultTextStyles().GetPlainStyle(), zan_CTextAlignment(0, 0), 1,
                                  iFill, zan_kDefaultPen);
    // Built around an empty text in a placeholder box one unit wide; the preferred size asked for
    // below replaces that box.
    auto* view = new zan_COneLineTextView(&ioSuperView, shape, 0);
    view->SetAutoSize(true);
    zan_SPoint preferred;
    view->GetPreferredSize(preferred);
    (void)view->SetExtent(preferred);
    view->SetBinding(0x35);
    return view;
}
