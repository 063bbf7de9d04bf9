// The adaptive curve plotter: samples y = f(x) across a numeric axis and draws the curve or the area under
// it.
#pragma once

#include "framework/graphics/zan_SPoint.h"

#include <cstdint>
#include <functional>

class zan_CGraphicsContext;
struct zan_SFillStyle;
class zo_CCellLinearAxisView;
class zo_CEvaluator;

/// One drawn segment of a sampled curve, in untransposed pixels, with the x of its end.
using zo_CurveSegmentFunc = std::function<void(const zan_SPoint& iFrom, const zan_SPoint& iTo, double iX)>;

/**
 * Samples the evaluator over [xFrom, xTo] clipped to the x axis: steps of at most 1/60 of the interval,
 * halved while a sample misses the last segment's continuation by more than 3 pixels (down to 1/4 pixel
 * apart), doubled when it lands within 1 pixel. The first segment's slope is its own. Hands each usable
 * segment to the function: both ends finite and not both outside the y axis. The evaluator is prepared once.
 * Nothing is sampled for an empty interval or a non-finite clipped bound. False when nothing was sampled;
 * otherwise oLow and oHigh are the clipped interval.
 */
bool zo_SampleCurve(zo_CCellLinearAxisView& ioXView, zo_CCellLinearAxisView& ioYView,
                    zo_CEvaluator& ioEvaluator, std::int32_t iCell, double iXFrom, double iXTo,
                    const zo_CurveSegmentFunc& iSegment, double& oLow, double& oHigh);

/**
 * Draws the evaluator's curve over [xFrom, xTo] within the x axis: its segments in the curve fill when
 * drawCurve is set, and, when fillArea is set, the area between the curve and the zero line held inside the
 * y axis in the area fill, with vertical edge lines at its two ends. Transposed, every point has its two
 * coordinates exchanged when drawn.
 */
void zo_PlotCurve(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& ioXView,
                  zo_CCellLinearAxisView& ioYView, zo_CEvaluator& ioEvaluator, std::int32_t iCell,
                  double iXFrom, double iXTo, bool iDrawCurve, bool iFillArea,
                  const zan_SFillStyle& iCurveFill, const zan_SFillStyle& iAreaFill, bool iTransposed);

/// The curve across the whole x axis, no area.
void zo_DrawFunctionCurve(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& ioXView,
                          zo_CCellLinearAxisView& ioYView, zo_CEvaluator& ioEvaluator, std::int32_t iCell,
                          const zan_SFillStyle& iCurveFill, bool iTransposed);

/// The area under the curve between the two x values (clipped to the axis), no curve.
void zo_ShadeFunctionArea(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& ioXView,
                          zo_CCellLinearAxisView& ioYView, zo_CEvaluator& ioEvaluator, double iFrom,
                          double iTo, std::int32_t iCell, const zan_SFillStyle& iAreaFill, bool iTransposed);
