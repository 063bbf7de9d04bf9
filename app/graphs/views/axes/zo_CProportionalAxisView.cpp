// The axis view of a ribbon chart's shares.
#include "zo_CProportionalAxisView.h"

#include "app/graphs/model/axes/zo_CProportionalAxis.h"

#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_CSystemFill.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_URotatedText.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CNotifyingRealNugget.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Extends the linear percent scale with the names of the categories, each centred on its share of
// the total. A measuring pass over the categories finds the largest name and whether neighbours
// collide when written along the axis; the result is cached until the size or the axis changes.
// That one overlap flag decides both how thick the view wants to be and whether the drawing pass
// turns the names across the axis. Both passes keep a running count and place names through the
// same share-to-pixel conversion, so they must visit the categories in the same order.
constexpr double kMinSplitExtent = 20.0;
} // namespace

zo_CProportionalAxisView::DrawOneSplitLabel::DrawOneSplitLabel(zan_CGraphicsContext& ioContext,
                                                               zo_CProportionalAxisView& ioView,
                                                               double iLabelEdge, std::int32_t iTotal)
    : mContext(ioContext), mView(ioView), mLabelEdge(iLabelEdge), mTotal(iTotal) {
    zan_SPoint extent;
    const bool overlap = mView.GetSplitLabelExtent(extent);
    zan_SPoint size;
    mView.GetSize(size);
    // Only names written across the axis are cut. The lower limit of 1 keeps the room positive,
    // since the drawing step truncates only when it is above 0; a vertical label edge of 40 leaves
    // 38 pixels.
    if (overlap)
        mRoom = std::max(
            mView.GetOrientation() == zo_kVerticalAxis ? mLabelEdge - 2.0 : size.v - mLabelEdge - 2.0, 1.0);
    if (mView.GetOrientation() == zo_kVerticalAxis) {
        mRotation = overlap ? zan_STextRotation() : zan_STextRotation(zan_kRotateUp);
        mAlignment = overlap ? zan_CTextAlignment(zan_kTextRight, zan_kTextMiddle)
                             : zan_CTextAlignment(zan_kTextCenter, zan_kTextBottom);
    } else {
        mRotation = overlap ? zan_STextRotation(zan_kRotateUp) : zan_STextRotation();
        mAlignment = overlap ? zan_CTextAlignment(zan_kTextRight, zan_kTextMiddle)
                             : zan_CTextAlignment(zan_kTextCenter, zan_kTextTop);
    }
}

void zo_CProportionalAxisView::DrawOneSplitLabel::operator()(std::int32_t, const zan_CString& iName,
                                                             std::int32_t iCount, std::int32_t) {
    const double p = mView.SharePixel(mRunning, iCount, mTotal);
    // Counted before the early return, so that a category without a finite pixel still shifts the
    // ones after it.
    mRunning += iCount;
    if (!std::isfinite(p))
        return;
    const zan_SPoint at = mView.GetOrientation() == zo_kVerticalAxis
                              ? zan_SPoint(mLabelEdge, p + mView.GetHighPixel())
                              : zan_SPoint(p + mView.GetLowPixel(), mLabelEdge);
    mPoints.push_back(at);
    // Names across the axis end before its far side, cut with "..." where they are longer.
    zan_CString name(iName);
    if (mRoom > 0.0)
        zan_TruncateTextToWidth(mContext, mRoom, zan_GetDefaultTextStyles().GetPlainStyle(), name);
    zan_DrawRotatedText(mContext, name, at, zan_GetDefaultTextStyles().GetPlainStyle(), mAlignment, 2,
                        zan_kWindowTextFill, zan_kDefaultPen, mRotation);
}

void zo_CProportionalAxisView::FindMaxLabelExtent::operator()(std::int32_t iCategory,
                                                              const zan_CString& iName, std::int32_t iCount,
                                                              std::int32_t) {
    const zan_SPoint size = zan_MeasureTextOnScreen(iName, zan_GetDefaultTextStyles().GetPlainStyle());
    const double p = mView.SharePixel(mRunning, iCount, mTotal);
    mRunning += iCount;
    if (!std::isfinite(p))
        return;
    // The name's width counts along the axis in both orientations, because names that do not
    // overlap are turned to run along a vertical axis. Vertical pixels fall as the share rises,
    // hence the mirrored comparison. Horizontally, centres 30 and 80 with widths 40 and 70
    // overlap: the first name ends at 50, the second starts at 45.
    const bool horizontal = mView.GetOrientation() == zo_kHorizontalAxis;
    if (iCategory > 0 && (horizontal ? p - size.h * 0.5 < mEdge : p + size.h * 0.5 > mEdge))
        mOverlap = true;
    mEdge = horizontal ? p + size.h * 0.5 : p - size.h * 0.5;
    mExtent.h = std::max(mExtent.h, size.h);
    mExtent.v = std::max(mExtent.v, size.v);
}

zo_CProportionalAxisView::zo_CProportionalAxisView() {
    SetSuffix(zan_CString("%"));
}

zo_CProportionalAxis* zo_CProportionalAxisView::GetProportionalAxis() const {
    return dynamic_cast<zo_CProportionalAxis*>(GetAxis());
}

// Gives the pixel of the middle of a category's share, iRunning being the count of all categories
// before it. Counts 2 and 6 of 8 land at 1/8 and 5/8 of the full percentage. A total of zero or
// less gives NaN, which callers must test for.
double zo_CProportionalAxisView::SharePixel(std::int32_t iRunning, std::int32_t iCount, std::int32_t iTotal) {
    if (iTotal <= 0)
        return NAN;
    return ValueToPixel(0, (iRunning + iCount * 0.5) * zo_CProportionalAxis::kMaxPercent / iTotal);
}

bool zo_CProportionalAxisView::GetSplitLabelExtent(zan_SPoint& oExtent) {
    if (!mSplitExtentValid) {
        // The search only ever raises these values, so they are also the least room reserved, even
        // without a proportional axis.
        mSplitExtent = zan_SPoint(kMinSplitExtent, kMinSplitExtent);
        mSplitOverlap = false;
        if (const zo_CProportionalAxis* axis = GetProportionalAxis()) {
            FindMaxLabelExtent find(*this, axis->GetTotalCount(), mSplitExtent, mSplitOverlap);
            axis->DoToEachCategory(find);
        }
        mSplitExtentValid = true;
    }
    oExtent = mSplitExtent;
    return mSplitOverlap;
}

void zo_CProportionalAxisView::SizeChanged(const zan_SPoint& iOldSize) {
    zo_CCellLinearAxisView::SizeChanged(iOldSize);
    // Name positions depend on the axis length, so names that fitted before may now collide.
    mSplitExtentValid = false;
}

void zo_CProportionalAxisView::ReceiveNotification(zan_CNotification& ioNotification) {
    // Dropped before the base class reacts, so that a thickness asked for from there is measured
    // anew.
    if (ioNotification.GetCode() == zo_kAxisChangedCode)
        mSplitExtentValid = false;
    zo_CCellLinearAxisView::ReceiveNotification(ioNotification);
}

double zo_CProportionalAxisView::GetThickness() {
    const zo_CCellLinearAxis* axis = GetLinearAxis();
    zan_SPoint labels;
    if (axis != nullptr)
        zo_FindMaxTickLabelExtent(axis->GetLowerBound(), axis->GetUpperBound(), axis->GetTickSpacing(),
                                  labels);
    zan_CString suffix;
    GetSuffix(suffix);
    // The tick label search receives only the bounds and the spacing, so the suffix width is added
    // separately.
    const double suffixWidth = zan_MeasureTextOnScreen(suffix, zo_GetAxisLabelStyle()).h;
    zan_SPoint split;
    const bool overlap = GetSplitLabelExtent(split);
    // Names across the axis need their width, names along it only their height. With tick labels
    // 30 wide, a suffix of 10 and names 60 by 20, the result is 107 with overlap and 67 without.
    return 7.0 + labels.h + suffixWidth + (overlap ? split.h : split.v);
}

void zo_CProportionalAxisView::Draw(zan_CCanvas& ioCanvas) {
    // Must come first: it draws the scale and records where the tick labels end, which is where
    // the names start.
    zo_CCellLinearAxisView::Draw(ioCanvas);
    const zo_CProportionalAxis* axis = GetProportionalAxis();
    if (axis == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    DrawOneSplitLabel draw(context, *this, GetLabelExtent(), axis->GetTotalCount());
    axis->DoToEachCategory(draw);
}

void zo_CProportionalAxisView::MakeControlText(zan_CControlText& ioText) {
    zo_CProportionalAxis* axis = GetProportionalAxis();
    if (axis == nullptr)
        return;
    ioText.AppendStaticText(zan_CString("\r\n  The "));
    zan_CString label;
    axis->GetLabel(label);
    ioText.AppendStaticText(label);
    ioText.AppendStaticText(zan_CString(" axis is"));
    const std::int32_t orientation = GetOrientation();
    ioText.AppendStaticText(zan_CString(orientation == zo_kHorizontalAxis ? " horizontal "
                                        : orientation == zo_kVerticalAxis ? " vertical "
                                                                          : " mysterious "));
    ioText.AppendStaticText(zan_CString(" from "));
    // A lower bound pinned at zero is written as plain text; otherwise the nugget is tied to the
    // axis's own value by address.
    if (axis->IsPinnedAtZero())
        ioText.AppendStaticText(zan_CString("0"));
    else
        ioText.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>(&axis->GetLowerValue(), true));
    ioText.AppendStaticText(zan_CString("% to "));
    ioText.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>(&axis->GetUpperValue(), true));
    ioText.AppendStaticText(zan_CString("%"));
}
