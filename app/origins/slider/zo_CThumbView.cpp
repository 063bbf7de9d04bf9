// The strip of a slider in which the thumb sits above the value's place on the axis.
#include "zo_CThumbView.h"

#include "zo_CDragSliderTracker.h"
#include "zo_CDragValueCommand.h"
#include "zo_CSliderModel.h"

#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_LNotifyingValue.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <cmath>

namespace {
// Shows the thumb over the value's axis pixel and turns a press on it into a drag. GetThumbRect
// works out the place afresh from the model and the axis view, and drawing, hit testing and the
// cursor all use it, so they agree without any stored position. Until SetAxisView is called the
// place is NaN, and each user of the rectangle then does nothing.
constexpr std::int32_t kSmallIcon = 1;
constexpr std::uint16_t kCentredAboveBottom = 0x24;
} // namespace

zo_CThumbView::zo_CThumbView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CSliderModel& iModel)
    : zan_CView(iSuperView, iBounds, 0), mModel(&iModel) {
    // The model relays the change after its own reaction, so an axis that had to widen has already
    // done so when the redraw is asked for.
    ListenTo(iModel, zan_kValueChangedCode);
}

zo_CThumbView::~zo_CThumbView() {
    StopListeningToAllNotifiers();
}

zan_SRect zo_CThumbView::GetThumbRect() const {
    const double x = mAxisView != nullptr ? mAxisView->ValueToPixel(0, mModel->GetValue())
                                          : std::numeric_limits<double>::quiet_NaN();
    zan_SPoint size;
    GetSize(size);
    const double h = size.v;
    // Sits on the strip's bottom edge: a value at pixel 100 in a strip 16 high gives 92 to 108
    // across and 0 to 16 down.
    return zan_SRect(x - kIconSize * 0.5, h - kIconSize, x + kIconSize * 0.5, h);
}

bool zo_CThumbView::DoMouseDown(zan_CMouseEvent& iEvent) {
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    const zan_SRect thumb = GetThumbRect();
    if (mAxisView == nullptr || !thumb.Contains(point))
        return false;
    zan_GetResourceCursor28671().Set();
    // The command is made before the tracker can move the value and is posted if the tracker
    // reports a drag; otherwise the unique_ptr deletes it.
    auto command = std::make_unique<zo_CDragValueCommand>(GetCommandOwner(), &mModel->GetGlobalValue());
    zo_CDragSliderTracker tracker(*this, *mAxisView, *mModel);
    if (tracker.Track(iEvent))
        (void)command.release()->Post(true);
    // A press on the thumb counts as handled even when no drag came of it.
    return true;
}

void zo_CThumbView::Draw(zan_CCanvas& ioCanvas) {
    const zan_SRect thumb = GetThumbRect();
    // Both sides derive from the same pixel, so testing the left one covers the right.
    if (!std::isfinite(thumb.left))
        return;
    zan_CViewContext context(ioCanvas, *this);
    const zan_CIcon icon = zo_CIconRegistry::Instance().GetIcon(kThumbIcon, kSmallIcon);
    const double x = (thumb.left + thumb.right) * 0.5;
    zan_DrawIcon(context, icon, zan_SPoint(x + 1.0, thumb.bottom), kCentredAboveBottom, 1, zan_SPoint());
}

bool zo_CThumbView::AdjustCursor(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    const zan_SRect thumb = GetThumbRect();
    // Comparisons with NaN are false, so a thumb without a place never matches and the cursor is
    // left alone.
    if (!(local.h >= thumb.left && local.h <= thumb.right && local.v >= thumb.top && local.v <= thumb.bottom))
        return false;
    zan_GetResourceCursor28670().Set();
    return true;
}

void zo_CThumbView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kValueChangedCode)
        Invalidate();
}
