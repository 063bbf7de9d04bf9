// Straight lines over plots: clipping to the axes, drawing, hit tests by thirds, digits and equation texts.
#pragma once

#include "framework/graphics/zan_SPoint.h"

#include <cstdint>

class zan_CGraphicsContext;
class zan_COneLineTextView;
class zan_CString;
class zan_CSuperView;
class zo_CCellLinearAxis;
class zo_CCellLinearAxisView;
struct zan_SFillStyle;

/// y = slope × x + intercept clipped to the rectangle of the two axes' bounds, as the pixel ends P1 and P2
/// (cell 0 of each view); end 1 has the smaller x. A line that misses the rectangle gets ends outside it.
void zo_ClipLineToAxes(double iSlope, double iIntercept, zo_CCellLinearAxisView& iXView,
                       zo_CCellLinearAxisView& iYView, zan_SPoint& oP1, zan_SPoint& oP2);

/// Draws the clipped line one pixel wide in the fill's colour; nothing when either coefficient is NaN.
void zo_DrawLineAcrossAxes(zan_CGraphicsContext& ioContext, double iSlope, double iIntercept,
                           zo_CCellLinearAxisView& iXView, zo_CCellLinearAxisView& iYView,
                           const zan_SFillStyle& iFill);

/// The distance of (x, y) from the line.
[[nodiscard]] double zo_PointLineDistance(double iX, double iY, double iSlope, double iIntercept);

/// Whether the pixel point lies less than 3 pixels from the drawn line, and in which third of it: 0 missed,
/// 1 next to end 1, 2 the middle, 3 next to end 2 (a boundary belongs to the later third). When the line
/// is hit (or missed, but not for NaN coefficients) the pivot outputs get the values of the far end: end 2
/// for the first third, end 1 otherwise.
[[nodiscard]] std::int32_t zo_HitTestLine(const zan_SPoint& iPoint, double iSlope, double iIntercept,
                                          zo_CCellLinearAxisView& iXView, zo_CCellLinearAxisView& iYView,
                                          double& oPivotX, double& oPivotY);

/// Whether the line passes strictly inside the rectangle of the two axes' bounds (touching is outside).
[[nodiscard]] bool zo_LineCrossesAxes(double iSlope, double iIntercept, const zo_CCellLinearAxis& iXAxis,
                                      const zo_CCellLinearAxis& iYAxis);

/// The fewest significant digits (slope from 3, intercept from 2, at most 12) at which rounding the
/// coefficient moves no clipped end by more than one pixel; both 0 for a coefficient that is not finite.
void zo_FindLineDigits(double iSlope, double iIntercept, zo_CCellLinearAxisView& iXView,
                       zo_CCellLinearAxisView& iYView, std::int16_t& oSlopeDigits,
                       std::int16_t& oInterceptDigits);

/// The fewest significant digits from 2 to 12 at which rounding the value moves its pixel on the axis by at
/// most one; 0 for a value that is not finite.
[[nodiscard]] std::int16_t zo_FindValueDigits(double iValue, zo_CCellLinearAxisView& iView);

/// "y = 2x + 1" with the axes' labels for y and x ("y" and "x" without a view), the slope left out when it
/// is 0 and the intercept when it is 0 beside a slope; digits suited to the axes (3 and 2 without both
/// views). NaN coefficients read "NAN".
void zo_MakeLineEquationText(double iSlope, double iIntercept, zo_CCellLinearAxisView* iXView,
                             zo_CCellLinearAxisView* iYView, zan_CString& oText);

/// A one-line text view in the super view (which owns it) drawn in the fill's colours, sized to its text,
/// with its left and top edges, width and height fixed.
[[nodiscard]] zan_COneLineTextView* zo_MakeEquationTextView(zan_CSuperView& ioSuperView,
                                                            const zan_SFillStyle& iFill);
