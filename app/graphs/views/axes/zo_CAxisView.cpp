// The base of the views that show one axis of a graph.
#include "zo_CAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/axes/zo_CDragAxisCommand.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/trackers/zan_CTracker.h"

#include <cmath>
#include <limits>
#include <typeinfo>

const zan_STextStyle& zo_GetAxisLabelStyle() {
    return zan_GetDefaultTextStyles().GetPlainStyle();
}

std::int32_t zo_TickLabelDecimals(double iSpacing) {
    // The negated comparisons also catch NaN, so the logarithm below sees only spacings between 0
    // and 1.
    if (!(iSpacing < 1.0) || !(iSpacing > 0.0))
        return 0;
    // Spacing 0.5 has |log10| = 0.301 and gets 1 decimal; 0.05 has 1.301 and gets 2.
    return static_cast<std::int32_t>(std::ceil(std::fabs(std::log10(iSpacing))));
}

void zo_FindMaxTickLabelExtent(double iLower, double iUpper, double iSpacing, zan_SPoint& ioExtent) {
    zan_CString text;
    // Without a spacing there are no ticks to walk, and the divisions below would be by zero.
    if (iSpacing == 0.0) {
        zan_RealToFixedText(iLower, 0, text);
        ioExtent = zan_MeasureTextOnScreen(text, zo_GetAxisLabelStyle());
        return;
    }
    const std::int32_t decimals = zo_TickLabelDecimals(iSpacing);
    // The first tick is the lowest multiple of the spacing not below the lower bound. For 0.3 to
    // 2.1 with spacing 0.5 it is 0.5, the count is 3.2, and the labels 0.5, 1.0, 1.5 and 2.0 are
    // measured.
    const double first = std::ceil(iLower / iSpacing) * iSpacing;
    const double count = std::fabs(iUpper - first) / iSpacing;
    // Leaves the extent as it came in when the ticks cannot be counted or exceed a million. The
    // test must precede the cast, which is undefined for values an int32 cannot hold.
    if (!std::isfinite(first) || !std::isfinite(count) || count > 1.0e6)
        return;
    const auto n = static_cast<std::int32_t>(count);
    for (std::int32_t i = 0; i <= n; ++i) {
        // Each tick is computed from the first one, not by repeated addition, so rounding errors
        // do not pile up.
        zan_RealToFixedText(first + i * iSpacing, decimals, text);
        const zan_SPoint size = zan_MeasureTextOnScreen(text, zo_GetAxisLabelStyle());
        ioExtent.h = std::max(ioExtent.h, size.h);
        ioExtent.v = std::max(ioExtent.v, size.v);
    }
}

zo_CAxisView::zo_CAxisView() : zan_CView(nullptr, zan_SRect(), 0) {
    SetInvalidateWhole(true);
}

zo_CAxisView::zo_CAxisView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, zo_MAxisOwner* iAxisOwner,
                           std::int32_t iAxisIndex, zo_CAxis* iAxis, std::int32_t iOrientation)
    : zan_CView(iSuperView, iFrame, 0), mOrientation(iOrientation), mAxisOwner(iAxisOwner),
      mAxisIndex(iAxisIndex) {
    SetInvalidateWhole(true);
    SetAxis(iAxis);
}

zo_CAxisView::~zo_CAxisView() = default;

void zo_CAxisView::SetUp(zan_CSuperView* iSuperView, zo_MAxisOwner* iAxisOwner, std::int32_t iAxisIndex,
                         zo_CAxis* iAxis, std::int32_t iOrientation) {
    if (iSuperView != nullptr)
        iSuperView->AddSubView(this);
    mAxisOwner = iAxisOwner;
    mAxisIndex = iAxisIndex;
    SetAxis(iAxis);
    SetOrientation(iOrientation);
}

void zo_CAxisView::SetAxis(zo_CAxis* iAxis) {
    mAxis = iAxis;
    if (mAxis != nullptr) {
        ListenTo(mAxis, zo_kAxisChangedCode);
        ListenTo(mAxis, zan_kNotifierDyingCode);
    }
}

void zo_CAxisView::SetPixelRange(double iLow, double iHigh) {
    mLowPixel = iLow;
    mHighPixel = iHigh;
}

void zo_CAxisView::GetPixelRange(double& oLow, double& oHigh) const {
    oLow = mLowPixel;
    oHigh = mHighPixel;
}

double zo_CAxisView::GetAxisLength() const {
    return mOrientation == zo_kVerticalAxis ? mLowPixel - mHighPixel : mHighPixel - mLowPixel;
}

// With this default DoMouseDown still takes a press on the axis but starts no drag.
std::unique_ptr<zan_CTracker> zo_CAxisView::MakeTracker(double /*iLow*/, double /*iHigh*/,
                                                        const zan_SPoint& /*iPoint*/) {
    return nullptr;
}

// Divides the view's whole size, not the pixel range. On a length of 90 the limits are 30, 60 and
// 90; since v grows downwards the order is reversed for a vertical axis, so h = 10 gives 1 and v =
// 10 gives 3. Coordinates below 0 count as the first third.
std::int32_t zo_CAxisView::GetThirdAt(const zan_SPoint& iPoint) {
    zan_SPoint size;
    GetSize(size);
    const bool vertical = mOrientation == zo_kVerticalAxis;
    const double length = vertical ? size.v : size.h;
    const double c = vertical ? iPoint.v : iPoint.h;
    if (c < length / 3.0)
        return vertical ? 3 : 1;
    if (c < 2.0 * length / 3.0)
        return 2;
    if (c < length)
        return vertical ? 1 : 3;
    return 0;
}

void zo_CAxisView::GetAxisName(zan_CString& oName) const {
    // Cleared first, so a view without an axis yields an empty name instead of the caller's old
    // text.
    oName.Clear();
    if (mAxis != nullptr)
        mAxis->GetLabel(oName);
}

void zo_CAxisView::MakeControlText(zan_CControlText& ioText) {
    ioText.AppendStaticText(zan_CString("\r\n\tGeneric "));
    ioText.AppendStaticText(zan_CString(mOrientation == zo_kHorizontalAxis ? "horizontal "
                                        : mOrientation == zo_kVerticalAxis ? "vertical "
                                                                           : "mysterious "));
    zan_CString name;
    GetAxisName(name);
    ioText.AppendStaticText(name);
    ioText.AppendStaticText(zan_CString(" axis."));
}

bool zo_CAxisView::IsOnAxis(const zan_CMouseEvent& iEvent) const {
    if (!ContainsEventPoint(iEvent))
        return false;
    // The event's point is converted from window to view coordinates, because the pixel range is
    // measured along the view.
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    if (mOrientation == zo_kHorizontalAxis)
        return mLowPixel <= point.h && point.h <= mHighPixel;
    // The limits change places here: a low end at 200 and a high end at 10 accept v from 10 to
    // 200.
    if (mOrientation == zo_kVerticalAxis)
        return mHighPixel <= point.v && point.v <= mLowPixel;
    return false;
}

void zo_CAxisView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zo_kAxisChangedCode) {
        Invalidate();
    } else if (ioNotification.GetCode() == zan_kNotifierDyingCode && ioNotification.GetSender() == mAxis) {
        // The axis is going away, so the pointer is dropped before the destructors run. Nothing
        // may touch a member after the delete, so it has to stay the last step on this path.
        mAxis = nullptr;
        delete this;
    }
}

bool zo_CAxisView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!IsOnAxis(iEvent) || iEvent.GetClickCount() == 2)
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    std::unique_ptr<zan_CTracker> tracker = MakeTracker(mLowPixel, mHighPixel, point);
    // A press on the axis counts as handled even when no drag can start. The null tests also guard
    // the dereferences in the command's arguments below.
    if (tracker == nullptr || mAxisOwner == nullptr || mAxis == nullptr)
        return true;
    // Built before Track runs, while the axis still has its bounds from before the drag. The
    // typeid of the dereferenced axis names its actual class, not the base.
    auto command =
        std::make_unique<zo_CDragAxisCommand>(GetCommandOwner(), *mAxisOwner, mAxisIndex,
                                              typeid(static_cast<const zo_CAxis&>(*mAxis)), 704, 10, 11);
    // Posted only when the tracker reports a change; otherwise the unique_ptr destroys the unused
    // command.
    if (tracker->Track(iEvent))
        command.release()->Post(true);
    return true;
}
