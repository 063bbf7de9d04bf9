// The adaptive curve plotter: samples y = f(x) across a numeric axis and draws the curve or the area under
// it.
#include "zo_PlotCurve.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/analysis/zo_CEvaluator.h"

#include "framework/graphics/zan_CPolygon.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"

#include <cmath>

namespace {

// Samples y = f(x) in steps that adapt to how the curve bends and hands each segment to a
// callback, which draws it or collects its end for the outline of an area. The sampler works in
// untransposed pixels, and coordinates are exchanged only when a point is drawn or added to the
// outline. The outline is closed after sampling, from the clipped interval that the sampler gives
// back.
constexpr double kOneSixtieth = 0.016666666666666666;
constexpr double kRefineError = 3.0;
// An error above this and up to the refining limit accepts the sample and leaves the step as it
// is.
constexpr double kGrowError = 1.0;
// The least pixel distance for further halving. At a jump the error does not shrink with the step,
// so this limit is what ends the refinement.
constexpr double kMinWidth = 0.25;

// NaN compares false on both sides and so does not count as outside; the sampler checks for finite
// values itself.
bool IsOutside(double iY, double iLow, double iHigh) {
    return iY < iLow || iY > iHigh;
}

zan_SPoint Oriented(const zan_SPoint& iPoint, bool iTransposed) {
    return iTransposed ? zan_SPoint(iPoint.v, iPoint.h) : iPoint;
}

} // namespace

bool zo_SampleCurve(zo_CCellLinearAxisView& ioXView, zo_CCellLinearAxisView& ioYView,
                    zo_CEvaluator& ioEvaluator, std::int32_t iCell, double iXFrom, double iXTo,
                    const zo_CurveSegmentFunc& iSegment, double& oLow, double& oHigh) {
    // Written as a negation so that a NaN end is refused too.
    if (!(iXFrom <= iXTo))
        return false;
    const double axisLow = ioXView.GetLowerBound();
    const double axisHigh = ioXView.GetUpperBound();
    // An axis from 0 to 10 and a request from 3 to the largest double give 3 to 10.
    const double lo = axisLow < iXFrom ? iXFrom : axisLow;
    const double hi = iXTo < axisHigh ? iXTo : axisHigh;
    const double maxStep = (hi - lo) * kOneSixtieth;
    // A non-finite bound could never end the loop; an interval beyond the axis has nothing to sample.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(maxStep) || lo > hi)
        return false;
    oLow = lo;
    oHigh = hi;
    const double yLo = ioYView.GetLowerBound();
    const double yHi = ioYView.GetUpperBound();
    double step = maxStep * 0.5;
    // Starts one step before the interval, so that the first segment leads into lo: for 0 to 60
    // the step is 0.5 and the samples begin at -0.5 and 0.
    double x = lo - step;
    bool havePrev = false;
    bool haveSlope = false;
    double lastDv = 0.0;
    zan_SPoint prev;
    double prevY = 0.0;
    ioEvaluator.Prepare();
    const auto sample = [&](double iX, double& oY) {
        oY = ioEvaluator.Evaluate(iX);
        return zan_SPoint(ioXView.CellToPixel(iX), ioYView.ValueToPixel(iCell, oY));
    };
    for (;;) {
        double y = 0.0;
        zan_SPoint p = sample(x, y);
        // One end outside the y axis still gives a segment, so the curve runs up to the edge. On
        // an axis from 0 to 10, a segment from 8 to 12 is kept and one from 12 to 15 is dropped,
        // as is one from 12 to -3.
        const bool usable = havePrev && std::isfinite(y) && std::isfinite(prevY) &&
                            !(IsOutside(y, yLo, yHi) && IsOutside(prevY, yLo, yHi));
        if (usable) {
            if (!haveSlope) {
                // Before any segment was drawn the prediction is the first segment itself.
                lastDv = p.v - prev.v;
                haveSlope = true;
            }
            for (;;) {
                const double err = std::fabs(p.v - (prev.v + lastDv));
                if (err > kRefineError || std::isnan(err)) {
                    // The x axis may run either way along the screen.
                    if (std::fabs(p.h - prev.h) < kMinWidth)
                        break;
                    // The distance from the previous sample equals the step here, so going back
                    // half of it lands midway: from 9 to 10 the new x is 9.5. The predicted change
                    // is halved with it to stay comparable.
                    step /= 2.0;
                    x -= step;
                    lastDv /= 2.0;
                    p = sample(x, y);
                    continue;
                }
                if (err <= kGrowError) {
                    // The larger step serves the next sample; the present one is already accepted.
                    step *= 2.0;
                    if (step > maxStep)
                        step = maxStep;
                }
                break;
            }
            // A refined sample that is not finite has no place: the segment is left out.
            if (std::isfinite(p.v) && std::isfinite(p.h) && std::isfinite(prev.v)) {
                iSegment(prev, p, x);
                lastDv = p.v - prev.v;
            }
        }
        // The previous point moves on even when its segment was left out, so the curve resumes
        // after a gap without a line across it.
        havePrev = true;
        prev = p;
        prevY = y;
        // The last sample may lie past hi by less than a step, which callers have to allow for.
        if (x >= hi)
            break;
        const double next = x + step;
        // A step too small to change x at its magnitude would keep the loop from ever reaching hi.
        if (next == x)
            break;
        x = next;
    }
    return true;
}

void zo_PlotCurve(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& ioXView,
                  zo_CCellLinearAxisView& ioYView, zo_CEvaluator& ioEvaluator, std::int32_t iCell,
                  double iXFrom, double iXTo, bool iDrawCurve, bool iFillArea,
                  const zan_SFillStyle& iCurveFill, const zan_SFillStyle& iAreaFill, bool iTransposed) {
    zan_CPolygon outline;
    double lo = 0.0;
    double hi = 0.0;
    const auto segment = [&](const zan_SPoint& iFrom, const zan_SPoint& iTo, double iX) {
        if (iDrawCurve)
            zan_DrawLine(ioContext, Oriented(iFrom, iTransposed), Oriented(iTo, iTransposed), 2, iCurveFill,
                         zan_kDefaultPen);
        // Points at or past hi stay out of the outline, because the corner exactly at hi is added
        // after sampling.
        if (iFillArea && iX < hi)
            outline.AddPoint(Oriented(iTo, iTransposed));
    };
    // The segment function reads hi, which the sampler sets before its first segment.
    if (!zo_SampleCurve(ioXView, ioYView, ioEvaluator, iCell, iXFrom, iXTo, segment, lo, hi) || !iFillArea)
        return;
    const double yLo = ioYView.GetLowerBound();
    const double yHi = ioYView.GetUpperBound();
    // Zero held inside the y axis: 2 to 9 gives 2, -8 to -3 gives -3, and -1 to 5 gives 0.
    const double base = yLo > 0.0 ? yLo : (yHi < 0.0 ? yHi : 0.0);
    const double basePy = ioYView.ValueToPixel(iCell, base);
    const double pxHi = ioXView.CellToPixel(hi);
    const double pxLo = ioXView.CellToPixel(lo);
    // Where the function has no value at an end, that corner closes along the base.
    double pyHi = ioYView.ValueToPixel(iCell, ioEvaluator.Evaluate(hi));
    double pyLo = ioYView.ValueToPixel(iCell, ioEvaluator.Evaluate(lo));
    if (!std::isfinite(pyHi))
        pyHi = basePy;
    if (!std::isfinite(pyLo))
        pyLo = basePy;
    // The outline goes from the curve at hi to the base, back along the base to lo and up to the
    // curve there. With lo equal to hi the last corner would repeat the first, so it is left out,
    // as is the second edge line.
    outline.AddPoint(Oriented(zan_SPoint(pxHi, pyHi), iTransposed));
    outline.AddPoint(Oriented(zan_SPoint(pxHi, basePy), iTransposed));
    outline.AddPoint(Oriented(zan_SPoint(pxLo, basePy), iTransposed));
    if (lo < hi)
        outline.AddPoint(Oriented(zan_SPoint(pxLo, pyLo), iTransposed));
    const zan_SPenStyle areaPen = zan_kDefaultPen;
    zan_DrawPolygon(ioContext, outline, 2, iAreaFill, areaPen);
    zan_DrawLine(ioContext, Oriented(zan_SPoint(pxHi, pyHi), iTransposed),
                 Oriented(zan_SPoint(pxHi, basePy), iTransposed), 2, iAreaFill, zan_kDefaultPen);
    if (lo < hi)
        zan_DrawLine(ioContext, Oriented(zan_SPoint(pxLo, pyLo), iTransposed),
                     Oriented(zan_SPoint(pxLo, basePy), iTransposed), 2, iAreaFill, zan_kDefaultPen);
}

void zo_DrawFunctionCurve(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& ioXView,
                          zo_CCellLinearAxisView& ioYView, zo_CEvaluator& ioEvaluator, std::int32_t iCell,
                          const zan_SFillStyle& iCurveFill, bool iTransposed) {
    zo_PlotCurve(ioContext, ioXView, ioYView, ioEvaluator, iCell, ioXView.GetLowerBound(),
                 ioXView.GetUpperBound(), true, false, iCurveFill, zan_kDefaultFill, iTransposed);
}

void zo_ShadeFunctionArea(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& ioXView,
                          zo_CCellLinearAxisView& ioYView, zo_CEvaluator& ioEvaluator, double iFrom,
                          double iTo, std::int32_t iCell, const zan_SFillStyle& iAreaFill, bool iTransposed) {
    zo_PlotCurve(ioContext, ioXView, ioYView, ioEvaluator, iCell, iFrom, iTo, false, true, zan_kDefaultFill,
                 iAreaFill, iTransposed);
}
