// The axis view of a numeric attribute: one numeric scale per cell.
#include "zo_CCellLinearAxisView.h"

#include "zo_CAxisTracker.h"
#include "zo_UAxisZoom.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CDragAxisCommand.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CSystemFill.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CTextShape.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_URotatedText.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/text/zan_CNotifyingRealNugget.h"
#include "framework/ui/text/zan_CNotifyingStringNugget.h"
#include "framework/ui/trackers/zan_CTracker.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <vector>

namespace {

// More ticks than this in one cell means the scale cannot be drawn (a spacing far below the range).
constexpr double kMaxTicks = 10000.0;

/// Half of upper − lower, exact for finite numbers whose difference itself passes the largest double.
double HalfSpan(double iLower, double iUpper) {
    // Both halves are taken before subtracting: for -1e308 and 1e308 the plain difference is
    // infinite, while this gives 1e308. Callers double the result or divide one half span by
    // another.
    return iUpper * 0.5 - iLower * 0.5;
}

// Finds the largest width and the largest height among the category names, which may come from two
// different names. GetThickness reserves room for the names with it.
class CFindMaxExtent : public zo_UNominal::CDoToEachCategoryFunc {
public:
    explicit CFindMaxExtent(zan_SPoint& ioMax) : mMax(ioMax) {}
    // The maximum only grows, so whatever size the caller passes in acts as the minimum.
    void operator()(std::int32_t, const zan_CString& iName, std::int32_t, std::int32_t) override {
        const zan_SPoint size = zan_MeasureTextOnScreen(iName, zo_GetAxisLabelStyle());
        mMax.h = std::max(mMax.h, size.h);
        mMax.v = std::max(mMax.v, size.v);
    }

private:
    zan_SPoint& mMax;
};

} // namespace

// Finds the smallest step k for which labels 0, k, 2k and so on stay clear of one another. For
// horizontal positions 0, 30, 60 and 90 with labels 40 wide, step 1 fails because 30 is only 5
// past the first label's edge at 25, and step 2 succeeds because 60 is 35 past it, more than the
// 25 needed.
std::int32_t zo_ChooseLabelStep(const std::vector<double>& iPositions, const std::vector<zan_SPoint>& iSizes,
                                bool iVertical) {
    // The shorter of the two lists sets the count, so neither is read past its end.
    const auto count = static_cast<std::int32_t>(std::min(iPositions.size(), iSizes.size()));
    for (std::int32_t k = 1; k < count; ++k) {
        bool rejected = false;
        double edge = 0.0;
        for (std::int32_t i = 0; i < count && !rejected; i += k) {
            const double p = iPositions[static_cast<std::size_t>(i)];
            const zan_SPoint& size = iSizes[static_cast<std::size_t>(i)];
            if (iVertical) {
                // Vertical positions are expected to fall from label to label, as rising values
                // move up the view, so the edge kept is the upper end of the last label. The
                // negated comparison also rejects the step when a position is NaN.
                if (i > 0 && !(edge - p > size.v / 2.0))
                    rejected = true;
                else
                    edge = p - size.v / 2.0;
            } else {
                // 0.625 is half the width plus a quarter of that half, which leaves a gap between
                // labels standing side by side.
                if (i > 0 && !(p - edge > 0.625 * size.h))
                    rejected = true;
                else
                    edge = p + 0.625 * size.h;
            }
        }
        if (!rejected)
            return k;
    }
    // When no step fits, the count itself leaves just the first label. At least 1 is returned even
    // for empty lists, because the drawing loop divides by the step to get a remainder.
    return std::max(count, 1);
}

/// Draws one cell's ticks, labels and category name.
class zo_CDrawOneCellScale : public zo_UNominal::CDoToEachCategoryFunc {
public:
    // The bounds and the spacing are copied in once, so all cells of one drawing share the same
    // scale; the cell's place comes from ValueToPixel for each category.
    zo_CDrawOneCellScale(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& iView, double iWidth,
                         double iLower, double iUpper, double iSpacing)
        : mContext(ioContext), mView(iView), mWidth(iWidth), mLower(iLower), mUpper(iUpper),
          mSpacing(iSpacing) {}

    // Works out the ticks, picks a label step that suits them, draws them, and then puts the
    // category name beyond the labels. An empty name marks a scale without categories and ends the
    // work after the labels.
    void operator()(std::int32_t iCell, const zan_CString& iName, std::int32_t, std::int32_t) override {
        const bool vertical = mView.GetOrientation() == zo_kVerticalAxis;
        const double p0 = mView.GetLowPixel();
        const double p1 = mView.GetHighPixel();
        // Tracks how far the labels reach from the axis line: it starts at the right side and
        // shrinks on a vertical axis, and starts at the top and grows on a horizontal one.
        double extent = vertical ? mWidth : 0.0;
        const zan_CTextAlignment alignment = vertical ? zan_CTextAlignment(zan_kTextRight, zan_kTextMiddle)
                                                      : zan_CTextAlignment(zan_kTextCenter, zan_kTextTop);
        const zan_STextStyle& style = zo_GetAxisLabelStyle();
        // The first multiple of the spacing at or above the lower bound. For bounds 3 to 22 and a
        // spacing of 5 this is 5, and 17 / 5 = 3.4 further spacings fit, so the ticks are 5, 10,
        // 15 and 20.
        const double first = std::ceil(mLower / mSpacing) * mSpacing;
        const double ticks = PrivTicksAfter(first);
        // A spacing of 0 makes the divisions above infinite or NaN. Testing here, before the tick
        // count is cast to an integer and used as a loop limit, turns such a scale into one
        // without ticks; the category name is still attempted.
        const bool drawable = mSpacing > 0.0 && std::isfinite(mSpacing) && std::isfinite(mLower) &&
                              std::isfinite(mUpper) && std::isfinite(first) && ticks <= kMaxTicks;
        if (drawable) {
            const std::int32_t decimals = zo_TickLabelDecimals(mSpacing);
            zan_CString text;
            // Chosen before the loop, since the step depends on the sizes and positions of all the
            // labels together.
            const std::int32_t step = PrivLabelStep(iCell, first, decimals, vertical);
            zan_SPoint bounds;
            mView.GetSize(bounds);
            const auto n = static_cast<std::int32_t>(ticks);
            // Counts ticks since the last labelled one; a label is due at 0. A tick skipped for a
            // non-finite position does not advance it.
            std::int32_t m = 0;
            for (std::int32_t j = 0; j <= n; ++j) {
                const double value = PrivTick(first, j);
                const double p = mView.ValueToPixel(iCell, value);
                if (!std::isfinite(p))
                    continue;
                if (vertical) {
                    const double y = p + p1;
                    zan_DrawLine(mContext, zan_SPoint(mWidth, y), zan_SPoint(mWidth - 4.0, y), 2,
                                 zan_kBlackOnWhiteFill, zan_kDefaultPen);
                    if (m == 0) {
                        PrivLabel(value, decimals, text);
                        const zan_SPoint size = zan_MeasureText(mContext, text, style);
                        // The tick on the low end itself gets no label: y grows downward, so a
                        // drawable label lies above the low pixel. Its size still counts toward
                        // the extent below.
                        if (y < p0)
                            zan_DrawTextAt(mContext, text,
                                           zan_SPoint(mWidth - 5.0, PrivInside(y, size.v, bounds.v)), style,
                                           alignment, 2, zan_kWindowTextFill, zan_kDefaultPen);
                        // Tick length, label width and one pixel of gap, taken from the right
                        // side; the widest label gives the smallest value.
                        extent = std::min(extent, mWidth - 4.0 - size.h - 1.0);
                    }
                } else {
                    const double x = p + p0;
                    zan_DrawLine(mContext, zan_SPoint(x, 0.0), zan_SPoint(x, 4.0), 2, zan_kBlackOnWhiteFill,
                                 zan_kDefaultPen);
                    if (m == 0) {
                        PrivLabel(value, decimals, text);
                        const zan_SPoint size = zan_MeasureText(mContext, text, style);
                        if (x > p0)
                            zan_DrawTextAt(mContext, text, zan_SPoint(PrivInside(x, size.h, bounds.h), 5.0),
                                           style, alignment, 2, zan_kWindowTextFill, zan_kDefaultPen);
                        extent = std::max(extent, 4.0 + size.v + 1.0);
                    }
                }
                m = (m + 1) % step;
            }
        }
        // Reported for every cell, even one without ticks, so the view ends up with the extent of
        // the cell drawn last.
        mView.SetLabelExtent(extent);
        if (iName.IsEmpty())
            return;
        // The name is centred on the middle of the value range, which is the middle of the cell.
        // ValueToPixel answers NaN for a value that is not finite, and then no name is drawn.
        const double p = mView.ValueToPixel(iCell, mLower + (mUpper - mLower) * 0.5);
        if (!std::isfinite(p))
            return;
        // Placed just outside the tick labels: to their left on a vertical axis and below them on
        // a horizontal one.
        const zan_SPoint at = vertical ? zan_SPoint(extent - 1.0, p + p1) : zan_SPoint(p + p0, extent);
        zan_DrawTextAt(mContext, iName, at, style, alignment, 2, zan_kWindowTextFill, zan_kDefaultPen);
    }

    /// The positions and sizes of every tick's label, where they are drawn (the ends' labels moved inside
    /// the view), then the smallest step whose labels fit. The label on the low end is never drawn: it keeps
    /// its tick's place, so that it does not crowd out the labels after it.
    std::int32_t PrivLabelStep(std::int32_t iCell, double iFirst, std::int32_t iDecimals, bool iVertical) {
        // The cast relies on the caller having checked the tick count against kMaxTicks first.
        const auto n = static_cast<std::int32_t>(PrivTicksAfter(iFirst));
        zan_SPoint bounds;
        mView.GetSize(bounds);
        const double low = mView.GetLowPixel();
        // The same offset the drawing loop adds to ValueToPixel. The two must agree, or the step
        // would be chosen for positions other than those drawn.
        const double start = iVertical ? mView.GetHighPixel() : low;
        std::vector<double> positions;
        std::vector<zan_SPoint> sizes;
        zan_CString text;
        for (std::int32_t i = 0; i <= n; ++i) {
            const double value = PrivTick(iFirst, i);
            PrivLabel(value, iDecimals, text);
            const zan_SPoint size = zan_MeasureText(mContext, text, zo_GetAxisLabelStyle());
            const double p = start + mView.ValueToPixel(iCell, value);
            // Mirrors the test in the drawing loop that leaves out the label on the low end.
            const bool drawn = iVertical ? p < low : p > low;
            positions.push_back(!drawn      ? p
                                : iVertical ? PrivInside(p, size.v, bounds.v)
                                            : PrivInside(p, size.h, bounds.h));
            sizes.push_back(size);
        }
        return zo_ChooseLabelStep(positions, sizes, iVertical);
    }

private:
    /// How many spacings lie from the first tick to the upper bound (from halves past the largest double).
    [[nodiscard]] double PrivTicksAfter(double iFirst) const {
        // If the span overflows, both parts are halved and the quotient is doubled: from -1e308 to
        // 1e308 with a spacing of 5e307, the half span of 1e308 gives 2, and doubled 4 spacings.
        const double span = mUpper - iFirst;
        return std::isinf(span) ? std::fabs(HalfSpan(iFirst, mUpper) / mSpacing) * 2.0
                                : std::fabs(span / mSpacing);
    }

    /// The value of the tick `iIndex` spacings after the first (from halves past the largest double).
    [[nodiscard]] double PrivTick(double iFirst, std::int32_t iIndex) const {
        // Multiplying by the index, rather than adding the spacing tick after tick, keeps rounding
        // errors from piling up. If the product overflows, halves are used: a first tick of
        // -1.5e308 with a spacing of 1e308 and index 2 gives (-0.75e308 + 1e308) * 2 = 0.5e308.
        const double offset = iIndex * mSpacing;
        return std::isinf(offset) ? (iFirst * 0.5 + iIndex * (mSpacing * 0.5)) * 2.0 : iFirst + offset;
    }

    /// The centre of a label of `iLength` at `iCentre`, moved as little as keeps it whole inside a view of
    /// `iRoom` (a label at the axis's end would be cut by the view's side).
    static double PrivInside(double iCentre, double iLength, double iRoom) {
        // A label as long as the room or longer would cross the limits of the clamp, which
        // std::clamp does not allow, so it keeps its place. A label 12 high centred at 3 in a room
        // of 200 moves to 6.
        if (iLength >= iRoom)
            return iCentre;
        return std::clamp(iCentre, iLength * 0.5, iRoom - iLength * 0.5);
    }

    // Goes through the view so that measured and drawn texts alike carry the prefix and the
    // suffix.
    void PrivLabel(double iValue, std::int32_t iDecimals, zan_CString& oText) const {
        mView.MakeLabelText(iValue, iDecimals, oText);
    }

    zan_CGraphicsContext& mContext;
    zo_CCellLinearAxisView& mView;
    double mWidth;
    double mLower;
    double mUpper;
    double mSpacing;
};

zo_CCellLinearAxisView::zo_CCellLinearAxisView(zan_CSuperView* iSuperView, const zan_SRect& iFrame,
                                               zo_MAxisOwner* iAxisOwner, std::int32_t iAxisIndex,
                                               zo_CAxis* iAxis, std::int32_t iOrientation)
    : zo_CCellAxisView(iSuperView, iFrame, iAxisOwner, iAxisIndex, iAxis, iOrientation) {
    // Runs once more for this class, as the base constructor's call stops at the base version and
    // makes no middle cursor.
    zo_CCellLinearAxisView::SetOrientation(iOrientation);
}

zo_CCellLinearAxisView::~zo_CCellLinearAxisView() = default;

// Keeps its own cached cast beside the base's one for the categorical type. The answer is null
// when the model is of another kind, even if GetCellAxis finds one.
zo_CCellLinearAxis* zo_CCellLinearAxisView::GetLinearAxis() const {
    if (GetAxis() != mCastAxis) {
        mCastAxis = GetAxis();
        mLinearAxis = dynamic_cast<zo_CCellLinearAxis*>(GetAxis());
    }
    return mLinearAxis;
}

// Without a numeric model both bounds are 0. The range is then empty, and ValueToPixel's division
// by it gives no finite position.
double zo_CCellLinearAxisView::GetLowerBound() const {
    const zo_CCellLinearAxis* axis = GetLinearAxis();
    return axis != nullptr ? axis->GetLowerBound() : 0.0;
}

double zo_CCellLinearAxisView::GetUpperBound() const {
    const zo_CCellLinearAxis* axis = GetLinearAxis();
    return axis != nullptr ? axis->GetUpperBound() : 0.0;
}

// The result is signed: with one cell of 200 pixels for the values 0 to 50 it is 4 horizontally
// and -4 vertically, where larger values have smaller pixels. It is taken from cell 0, which
// serves for all cells because they share one scale.
double zo_CCellLinearAxisView::GetPixelsPerValue() {
    const double lower = GetLowerBound();
    const double upper = GetUpperBound();
    const double pixels = ValueToPixel(0, upper) - ValueToPixel(0, lower);
    // When the range overflows, both the pixels and the range are halved, which leaves the
    // quotient unchanged.
    return std::isinf(upper - lower) ? pixels * 0.5 / HalfSpan(lower, upper) : pixels / (upper - lower);
}

// The base makes the cursors for the two ends; the numeric axis adds one for the middle part,
// which MakeTracker and AdjustCursor use.
void zo_CCellLinearAxisView::SetOrientation(std::int32_t iOrientation) {
    zo_CCellAxisView::SetOrientation(iOrientation);
    if (iOrientation == zo_kVerticalAxis)
        mMiddleCursor = std::make_unique<zan_CCursor>(4100);
    else if (iOrientation == zo_kHorizontalAxis)
        mMiddleCursor = std::make_unique<zan_CCursor>(4097);
}

// The point that stays put while the animation factor pulls the other positions toward it. With
// low 20 and high 220 a horizontal axis gives 100; with low 220 and high 20 a vertical one gives
// 120.
double zo_CCellLinearAxisView::PrivMid() const {
    // Horizontal positions count from P0, vertical ones are view coordinates.
    return GetOrientation() == zo_kVerticalAxis ? (GetLowPixel() + GetHighPixel()) * 0.5
                                                : (GetHighPixel() - GetLowPixel()) * 0.5;
}

// Finds the offset of the value inside its cell, adds the cell's place on the axis, then applies
// the animation. With bounds 0 to 10 and two cells of 100 pixels, the value 2.5 in cell 1 has an
// offset of 25, giving 125 horizontally and, with a low pixel of 200, 75 vertically.
double zo_CCellLinearAxisView::ValueToPixel(std::int32_t iCell, double iValue) {
    // NaN tells callers that there is nothing to draw; the drawing of ticks and names tests for
    // it.
    if (!std::isfinite(iValue))
        return std::numeric_limits<double>::quiet_NaN();
    const zo_CCellLinearAxis* axis = GetLinearAxis();
    const double lower = axis != nullptr ? axis->GetLowerBound() : 0.0;
    const double upper = axis != nullptr ? axis->GetUpperBound() : 0.0;
    const double length = GetCellLength();
    double c = (iValue - lower) * length / (upper - lower);
    // Overflow in a difference or in the product would lose a position that is itself an ordinary
    // number, so it is worked out again as a ratio of half spans.
    if (std::isinf(iValue - lower) || std::isinf(upper - lower) || std::isinf(c))
        c = HalfSpan(lower, iValue) / HalfSpan(lower, upper) * length;
    const bool vertical = GetOrientation() == zo_kVerticalAxis;
    double p = 0.0;
    const SDraggedCell& dragged = GetDraggedCell();
    if (dragged.mValid && dragged.mCategory == iCell) {
        // A dragged cell is centred on the stored mouse position instead of its place in the
        // order. For a position of 150, a cell of 100 and an offset of 25, this gives 125
        // horizontally and 175 vertically.
        p = vertical ? dragged.mPosition - c + length / 2.0 : dragged.mPosition + c - length / 2.0;
    } else {
        // The category is translated to its current cell position, so the scales follow when
        // categories are swapped.
        const double q = axis != nullptr ? axis->GetCellOfCategory(iCell) : 0.0;
        p = vertical ? GetLowPixel() - (q * length + c) : q * length + c;
    }
    const double mid = PrivMid();
    return mid + (p - mid) * GetAnimationFactor();
}

// Turns a pixel back into a value by its share of the way between the ends of the cell. In the
// example of bounds 0 to 10 and a cell from 100 to 200, pixel 125 gives 2.5. A pixel outside the
// cell gives a value outside the bounds, and a dragged cell is taken at its place in the order.
double zo_CCellLinearAxisView::PixelToValue(std::int32_t iCell, double iPixel) {
    const double length = GetCellLength();
    // An empty cell would make e - s zero below.
    if (length == 0.0)
        return 0.0;
    const zo_CCellAxis* axis = GetCellAxis();
    const double q = axis != nullptr ? axis->GetCellOfCategory(iCell) : 0.0;
    double s = 0.0;
    double e = 0.0;
    if (GetOrientation() == zo_kVerticalAxis) {
        // A vertical cell starts at its lower edge and ends above it, so e - s is negative there,
        // and so is the pixel's distance from s.
        s = GetLowPixel() - q * length;
        e = s - length;
    } else {
        s = q * length;
        e = s + length;
    }
    const double lower = GetLowerBound();
    const double upper = GetUpperBound();
    const double offset = (upper - lower) * (iPixel - s) / (e - s);
    if (std::isinf(upper - lower) || std::isinf(offset)) // from halves, past the largest double
        return (lower * 0.5 + HalfSpan(lower, upper) * ((iPixel - s) / (e - s))) * 2.0;
    return lower + offset;
}

// The result is a category, although the division first yields a cell position. With an axis of
// 200, cells of 100 and pixel 75, the vertical case gives 125 / 100, so cell 1, while the
// horizontal one gives cell 0.
std::int32_t zo_CCellLinearAxisView::PixelToCellIndex(double iPixel) {
    const double length = GetCellLength();
    double index = 0.0;
    if (length > 0.0) {
        const double axisLength = GetAxisLength();
        // A cell as long as the axis is the only one, so index 0 stands without a division.
        if (length != axisLength)
            index = std::trunc(GetOrientation() == zo_kVerticalAxis ? (axisLength - iPixel) / length
                                                                    : iPixel / length);
    }
    const double last = CountCells() - 1;
    // The negated test catches NaN as well as negative numbers. Together with the limit below, a
    // pixel beyond either end counts to the nearest cell.
    if (!(index >= 0.0))
        index = 0.0;
    index = std::min(index, last);
    const zo_CCellAxis* axis = GetCellAxis();
    return axis != nullptr ? axis->GetCategoryAtCell(static_cast<std::int32_t>(index)) : 0;
}

// Unlike the base, which answers a category, this answers a value on the scale of the cell under
// the pixel. Code holding a base pointer must know which kind of axis it has.
double zo_CCellLinearAxisView::PixelToCell(double iPixel) {
    return PixelToValue(PixelToCellIndex(iPixel), iPixel);
}

// The argument is a value here, not a category, and it is placed on the scale of category 0.
double zo_CCellLinearAxisView::CellToPixel(double iValue) {
    return ValueToPixel(0, iValue);
}

// Low and high refer to the values, not the pixels: on a vertical axis oLow is the larger number.
// Either can be NaN when the scale has no usable range.
void zo_CCellLinearAxisView::GetValuePixelRange(std::int32_t iCell, double& oLow, double& oHigh) {
    oLow = ValueToPixel(iCell, GetLowerBound());
    oHigh = ValueToPixel(iCell, GetUpperBound());
}

// Adds up what lies across the axis: the fixed 7, the category names with the attribute's title,
// and the tick labels. For a vertical axis with names of 40, affixes of 10 and labels of 25 the
// result is 82.
double zo_CCellLinearAxisView::GetThickness() {
    zan_SPoint names;
    const zo_CCellLinearAxis* axis = GetLinearAxis();
    if (axis != nullptr && axis->HasCategories()) {
        CFindMaxExtent find(names);
        axis->ForEachCell(find);
        zan_CString title;
        axis->GetAttributeName(title);
        if (!title.IsEmpty()) {
            // The title runs along the axis in both orientations, so its height is what it takes
            // up across it. It is added to both sizes because the orientation is looked at further
            // down.
            const double height = zan_MeasureTextOnScreen(title, zo_GetAxisLabelStyle()).v;
            names.h += height;
            names.v += height;
        }
    }
    double lower = GetLowerBound();
    double upper = GetUpperBound();
    double spacing = axis != nullptr ? axis->GetTickSpacing() : 0.0;
    // A missing, zero or NaN spacing is replaced by a scale from 0 to 10 in steps of 1, so the
    // strip gets a sensible thickness before the axis has a usable range. The negated comparison
    // is what lets NaN in.
    if (!(spacing >= 2.220446049250313e-16)) {
        lower = 0.0;
        upper = 10.0;
        spacing = 1.0;
    }
    zan_SPoint labels;
    zo_FindMaxTickLabelExtent(lower, upper, spacing, labels);
    zan_CString affixes(mPrefix);
    affixes.Append(mSuffix);
    // Prefix and suffix are measured apart because the tick extent is found from the bare numbers.
    // They widen a label but are not counted in its height, so the horizontal case leaves them
    // out.
    const double affixWidth =
        affixes.IsEmpty() ? 0.0 : zan_MeasureTextOnScreen(affixes, zo_GetAxisLabelStyle()).h;
    if (GetOrientation() == zo_kVerticalAxis)
        return 7.0 + names.h + affixWidth + labels.h;
    if (GetOrientation() == zo_kHorizontalAxis)
        return 7.0 + names.v + labels.v;
    return 7.0;
}

// The old content of the output is replaced, so callers can reuse one string for a whole row of
// labels.
void zo_CCellLinearAxisView::MakeLabelText(double iValue, std::int32_t iDecimals, zan_CString& oText) const {
    zan_CString number;
    zan_RealToFixedText(iValue, iDecimals, number);
    oText = mPrefix;
    oText.Append(number);
    oText.Append(mSuffix);
}

void zo_CCellLinearAxisView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SPoint size;
    GetSize(size);
    const double p0 = GetLowPixel();
    const double p1 = GetHighPixel();
    const std::int32_t orientation = GetOrientation();
    if (orientation == zo_kVerticalAxis)
        zan_DrawLine(context, zan_SPoint(size.h - 1.0, p0), zan_SPoint(size.h - 1.0, p1), 2,
                     zan_kBlackOnWhiteFill, zan_kDefaultPen);
    else if (orientation == zo_kHorizontalAxis)
        zan_DrawLine(context, zan_SPoint(p0, 0.0), zan_SPoint(p1, 0.0), 2, zan_kBlackOnWhiteFill,
                     zan_kDefaultPen);
    else
        return;
    zo_CCellLinearAxis* axis = GetLinearAxis();
    if (axis == nullptr)
        return;
    // With categories the title goes to the outer edge of the view, opposite the axis line,
    // leaving the space between for tick labels and names.
    if (axis->HasCategories()) {
        zan_CString title;
        axis->GetAttributeName(title);
        if (orientation == zo_kVerticalAxis)
            zan_DrawRotatedText(context, title, zan_SPoint(0.0, (p0 + p1) * 0.5), zo_GetAxisLabelStyle(),
                                zan_CTextAlignment(zan_kTextCenter, zan_kTextTop), 1, zan_kWindowTextFill,
                                zan_kDefaultPen, zan_STextRotation(zan_kRotateUp));
        else
            zan_DrawRotatedText(context, title, zan_SPoint((p0 + p1) * 0.5, size.v), zo_GetAxisLabelStyle(),
                                zan_CTextAlignment(zan_kTextCenter, zan_kTextBottom), 1, zan_kWindowTextFill,
                                zan_kDefaultPen, zan_STextRotation());
    }
    zo_CDrawOneCellScale draw(context, *this, size.h, axis->GetLowerBound(), axis->GetUpperBound(),
                              axis->GetTickSpacing());
    // One scale is drawn per category. Without categories the same functor is called once by hand,
    // and its empty name keeps it from writing a category name.
    if (axis->HasCategories())
        axis->ForEachCell(draw);
    else
        draw(0, zan_CString(), 0, 0);
    // Remembered for PrivInvalidateWithLabels, which must also cover what is on the screen from
    // this drawing.
    mDrawnThickness = GetThickness();
}

// A change of the axis is handled here and not passed on to the base, since a plain repaint of the
// view's own bounds could miss labels reaching past them.
void zo_CCellLinearAxisView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zo_kAxisChangedCode)
        PrivInvalidateWithLabels();
    else
        zo_CCellAxisView::ReceiveNotification(ioNotification);
}

void zo_CCellLinearAxisView::PrivInvalidateWithLabels() {
    zan_SRect rect;
    GetLocalBounds(rect);
    // The larger of the drawn and the new thickness, so that old labels are erased and new ones
    // fully painted whichever is wider.
    const double across = std::max(mDrawnThickness, GetThickness());
    if (GetOrientation() == zo_kVerticalAxis)
        rect.left = std::min(rect.left, rect.right - across);
    else if (GetOrientation() == zo_kHorizontalAxis)
        rect.bottom = std::max(rect.bottom, rect.top + across);
    InvalidateRect(rect);
}

// Tells the tick labels' band from the category names beside it: a press on the band works on the
// scale, one outside it on the categories. The point must be in local coordinates. With a single
// cell there is nothing to reorder, so the whole view counts as scale.
bool zo_CCellLinearAxisView::IsOnScale(const zan_SPoint& iPoint) {
    if (CountCells() < 2)
        return true;
    const zo_CCellLinearAxis* axis = GetLinearAxis();
    zan_SPoint labels;
    if (axis != nullptr)
        zo_FindMaxTickLabelExtent(axis->GetLowerBound(), axis->GetUpperBound(), axis->GetTickSpacing(),
                                  labels);
    zan_SPoint size;
    GetSize(size);
    // The band is the label width, the tick length of 4 and one pixel of gap. In a view 80 wide
    // with labels of 25 it begins right of 50.
    if (GetOrientation() == zo_kVerticalAxis)
        return iPoint.h > size.h - labels.h - 4.0 - 1.0;
    if (GetOrientation() == zo_kHorizontalAxis)
        return iPoint.v < 4.0 + labels.v + 1.0;
    return false;
}

// Answers 1 for the low part, 2 for the middle and 3 for the high part, or 0 for none. For a
// length of 80 the parts divide at 30 and 50.
std::int32_t zo_CCellLinearAxisView::GetThirdAt(const zan_SPoint& iPoint) {
    const bool vertical = GetOrientation() == zo_kVerticalAxis;
    const double d = vertical ? iPoint.v - GetHighPixel() : iPoint.h - GetLowPixel();
    const double length = GetBarWidth();
    if (length == 0.0)
        return zo_CAxisView::GetThirdAt(iPoint);
    const double i = std::trunc(d / length);
    // Negated so that NaN is refused along with points past the last cell.
    if (!(i < CountCells()))
        return 0;
    const double r = d - i * length;
    if (r < 0.375 * length)
        return vertical ? 3 : 1;
    if (r < 0.625 * length)
        return 2;
    if (r < length)
        return vertical ? 1 : 3;
    return 0;
}

// Off the scale the base's category drag takes over; on it the drag works on the numeric range.
// The cursors handed over remain the property of this view.
std::unique_ptr<zan_CTracker> zo_CCellLinearAxisView::MakeTracker(double iLow, double iHigh,
                                                                  const zan_SPoint& iPoint) {
    if (!IsOnScale(iPoint))
        return zo_CCellAxisView::MakeTracker(iLow, iHigh, iPoint);
    zo_CCellLinearAxis* axis = GetLinearAxis();
    if (axis == nullptr)
        return nullptr;
    return std::make_unique<zo_CAxisTracker>(*this, *axis, GetOrientation() == zo_kHorizontalAxis, iLow,
                                             iHigh, GetLowCursor(), mMiddleCursor.get(), GetHighCursor());
}

bool zo_CCellLinearAxisView::AdjustCursor(const zan_SPoint& iPoint) {
    // The point arrives in root coordinates, while IsOnScale and GetThirdAt work in local ones.
    // The base call below gets the point as it came.
    zan_SPoint local = iPoint;
    RootToLocal(local);
    if (!IsOnScale(local))
        return zo_CCellAxisView::AdjustCursor(iPoint);
    const bool shift = zan_IsShiftKeyDown();
    const bool control = zan_IsControlKeyDown();
    zan_CCursor* cursor = nullptr;
    // The modifier keys are read in the same combinations as in DoMouseDown, so the cursor
    // announces what a press would do: both keys for one zoom, Control alone for the other.
    if (shift && control) {
        cursor = &zan_GetResourceCursor28668();
    } else if (control) {
        cursor = &zan_GetResourceCursor28669();
    } else {
        const zo_CCellLinearAxis* axis = GetLinearAxis();
        // With the lower bound pinned at zero, the high end's cursor is shown over the whole
        // scale.
        const std::int32_t part = axis != nullptr && axis->IsPinnedAtZero() ? 3 : GetThirdAt(local);
        cursor = part == 1   ? GetLowCursor()
                 : part == 2 ? mMiddleCursor.get()
                 : part == 3 ? GetHighCursor()
                             : nullptr;
    }
    // Covers points in none of the three parts as well as an orientation without cursors.
    if (cursor == nullptr)
        return false;
    cursor->Set();
    return true;
}

// Changes the cursor as soon as Shift or Control goes down or up, without waiting for the mouse to
// move. 16 and 17 are the Windows virtual key codes of these two keys; other keys are left
// unhandled.
bool zo_CCellLinearAxisView::PrivRefreshCursor(const zan_CKeyEvent& iEvent) {
    const std::uint16_t key = iEvent.GetVirtualKey();
    if (key != 16 && key != 17)
        return false;
    zan_SPoint point(zan_GetMouseInWindow(GetWindowHandle()));
    WindowToLocal(point);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // The keys reach the view wherever the mouse is, so the cursor is left alone unless the mouse
    // is over this view.
    if (!(point.h >= bounds.left && point.h <= bounds.right && point.v >= bounds.top &&
          point.v <= bounds.bottom))
        return false;
    // Converted back because AdjustCursor expects root coordinates and does its own conversion.
    LocalToRoot(point);
    return AdjustCursor(point);
}

bool zo_CCellLinearAxisView::DoKeyDown(zan_CKeyEvent& iEvent) {
    return PrivRefreshCursor(iEvent);
}

bool zo_CCellLinearAxisView::DoKeyUp(zan_CKeyEvent& iEvent) {
    return PrivRefreshCursor(iEvent);
}

// Control turns a press into a zoom at that point, and Shift with it selects the opposite factor.
// Other presses on the axis go on to the base, and those off the axis are left unhandled.
bool zo_CCellLinearAxisView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!IsOnAxis(iEvent))
        return false;
    if (iEvent.IsControlDown())
        return ZoomAtMouse(iEvent, iEvent.IsShiftDown() ? 3 : 1);
    return zo_CAxisView::DoMouseDown(iEvent);
}

// Mode 1 zooms with a factor of 0.5 and mode 3 with 2. Without an axis or an owner nothing
// changes, but the press still counts as handled, so no drag starts from it.
bool zo_CCellLinearAxisView::ZoomAtMouse(const zan_CMouseEvent& iEvent, std::int32_t iMode) {
    zo_CCellLinearAxis* axis = GetLinearAxis();
    if (axis == nullptr || GetAxisOwner() == nullptr)
        return true;
    // Constructed before the zoom so that its constructor meets the axis unchanged; it is posted
    // once the new bounds are in place.
    auto command = std::make_unique<zo_CDragAxisCommand>(GetCommandOwner(), *GetAxisOwner(), GetAxisIndex(),
                                                         typeid(static_cast<const zo_CAxis&>(*axis)), 704,
                                                         iMode == 1 ? 38 : 40, iMode == 1 ? 39 : 41);
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    const double d =
        GetOrientation() == zo_kVerticalAxis ? point.v - GetHighPixel() : point.h - GetLowPixel();
    // The zoom is centred on the value under the mouse, read from the scale of the cell that was
    // hit. On one horizontal cell of 200 pixels with bounds 0 to 10, a press 50 pixels in gives
    // 2.5.
    const std::int32_t cell = PixelToCellIndex(d);
    const double centre = PixelToValue(cell, d);
    const double factor = iMode == 1 ? 0.5 : iMode == 3 ? 2.0 : 1.0;
    zo_ZoomAxisInSteps(*axis, centre, factor);
    // Sent after the bounds have changed, so that receivers reading the axis find the new range.
    axis->BroadcastCode(zo_kAxisScaledCode);
    // Releasing gives up this function's ownership; the command must not be touched here after the
    // call.
    command.release()->Post(true);
    return true;
}

// Builds a sentence whose name and bounds are nuggets bound to the axis's own values, while the
// words around them are static text. Each nugget gets the address of a value inside the axis
// model.
void zo_CCellLinearAxisView::MakeControlText(zan_CControlText& ioText) {
    zo_CCellLinearAxis* axis = GetLinearAxis();
    if (axis == nullptr)
        return;
    ioText.AppendStaticText(zan_CString("\r\n  The "));
    auto label = std::make_unique<zan_CNotifyingStringNugget>(&axis->GetLabelValue(), true);
    label->Enable();
    ioText.AppendNugget(std::move(label));
    ioText.AppendStaticText(zan_CString(" axis is"));
    const std::int32_t orientation = GetOrientation();
    ioText.AppendStaticText(zan_CString(orientation == zo_kHorizontalAxis ? " horizontal "
                                        : orientation == zo_kVerticalAxis ? " vertical "
                                                                          : " mysterious "));
    ioText.AppendStaticText(zan_CString(" from "));
    // A pinned lower bound is written as plain text, so no nugget is tied to it.
    if (axis->IsPinnedAtZero())
        ioText.AppendStaticText(zan_CString("0"));
    else
        ioText.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>(&axis->GetLowerValue(), true));
    ioText.AppendStaticText(zan_CString(" to "));
    ioText.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>(&axis->GetUpperValue(), true));
}
