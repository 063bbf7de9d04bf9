// zan_CToolbarButtonTracker: keeps the program going while a toolbar button is held.
#include "zan_CToolbarButtonTracker.h"

#include "framework/ui/controls/zan_CToolbarButtonView.h"

#include "platform/zan_UWindowHelpers.h"

zan_CToolbarButtonTracker::zan_CToolbarButtonTracker(zan_CToolbarButtonView& iButton)
    : zan_CInWindowTracker(iButton, false, true, true) {}

zan_CToolbarButtonView* zan_CToolbarButtonTracker::GetButton() const {
    return static_cast<zan_CToolbarButtonView*>(GetView());
}

void zan_CToolbarButtonTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint&, const zan_SPoint&,
                                           const zan_SPoint& iPoint) {
    Pump();
    PrivForwardMove();
    oPoint = iPoint;
}

void zan_CToolbarButtonTracker::PrivForwardMove() {
    // The button's window holds the pointer while it is held, so the window under the pointer hears of
    // no move by itself: it is told of each new position, as it would be with nothing held.
    zan_win_SIntPoint screen = zan_GetMouseInWindow(GetWindow());
    zan_ClientToScreenPoint(GetWindow(), screen);
    const zan_HWND target = zan_WindowFromScreenPoint(screen);
    if (target == nullptr || target == GetWindow()) {
        mMovedWindow = nullptr;
        return;
    }
    if (target == mMovedWindow && screen.x == mMovedTo.x && screen.y == mMovedTo.y) {
        return;
    }
    mMovedWindow = target;
    mMovedTo = screen;
    zan_win_SIntPoint client = screen;
    zan_ScreenToClientPoint(target, client);
    namespace UM = zan_win_UMessages;
    (void)zan_SendMessage(target, UM::kMouseMove, UM::kMkLButton, UM::MakePointParam(client.x, client.y));
}
