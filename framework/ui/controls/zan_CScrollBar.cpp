// zan_CScrollBar: a scroll bar view over a native scroll bar control.
#include "zan_CScrollBar.h"

#include "framework/ui/views/zan_CScrollNotification.h"
#include "framework/ui/mfc/zan_CPrivWinScrollBarHelper.h"

// Ties a view to a native scroll bar that its helper creates and owns. Changes of size, origin,
// window position and visibility go down to the helper, as do range and position through SetState.
// User actions come back from the helper through SendRequest and leave as notifications.
zan_CScrollBar::zan_CScrollBar(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                               std::int32_t iOrientation)
    : zan_CControl(iSuperView, iBounds, iId), mOrientation(iOrientation) {
    SetBinding(iOrientation == 1 ? 0x2B : 0x1E);
    SetHelper(zan_MakeScrollBarHelper(this));
    zan_CControlHelper* helper = GetHelper();
    zan_SRect rect;
    GetLocalBounds(rect);
    LocalToWindow(rect);
    const zan_win_SIntRect whole = zan_CoveringIntRect(rect);
    helper->CreateControlWindow(GetWindowHandle(), zan_win_SIntPoint{whole.left, whole.top},
                                zan_win_SIntPoint{whole.right - whole.left, whole.bottom - whole.top});
    if (!IsVisible()) {
        helper->Show(false);
    }
}

zan_CScrollBar::~zan_CScrollBar() = default;

void zan_CScrollBar::PrivPlace() {
    // The constructor calls SetBinding before SetHelper, so a placement asked for that early would
    // find no helper.
    if (GetHelper() == nullptr) {
        return;
    }
    zan_SRect rect;
    GetLocalBounds(rect);
    LocalToWindow(rect);
    GetHelper()->SetBounds(zan_CoveringIntRect(rect));
}

void zan_CScrollBar::SizeChanged(const zan_SPoint&) {
    PrivPlace();
    zan_CScrollNotification notification(zan_kScrollResized, mOrientation, 0, 0.0);
    Notify(notification);
}

void zan_CScrollBar::SetShown(bool iShown) {
    zan_CView::SetShown(iShown);
    // The view's resulting visibility counts here, not the flag passed in.
    GetHelper()->Show(IsVisible());
}

void zan_CScrollBar::VisibilityChanged(bool) {
    GetHelper()->Show(IsVisible());
}

void zan_CScrollBar::SetState(std::int32_t iMinimum, std::int32_t iMaximum, std::int32_t iPosition,
                              std::int32_t iPage) {
    // The range must come first, because the toolkit bar clamps a value to its current range: with
    // 0 to 10 still set, position 50 would end at 10.
    GetHelper()->SetRange(iMinimum, iMaximum);
    GetHelper()->SetValueAndPage(iPosition, iPage);
}

void zan_CScrollBar::SendRequest(std::int32_t iRequest) {
    zan_CScrollNotification notification(iRequest, mOrientation, GetHelper()->GetValue(),
                                         static_cast<double>(GetHelper()->GetValue()));
    Notify(notification);
}
