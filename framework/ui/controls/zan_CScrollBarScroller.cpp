// zan_CScrollBarScroller: a scroller whose infos drive scroll bars and follow their requests.
#include "zan_CScrollBarScroller.h"

#include "zan_CScrollBar.h"
#include "framework/ui/views/zan_CScrollNotification.h"

#include "framework/core/zan_MNotifier.h"

#include <algorithm>
#include <cmath>

// Keeps scroll infos and scroll bars in step in both directions. A changed info notifies this
// object, which writes range, position and page to the bars; a request from a bar scrolls the info
// of its axis, after which the bars are written again. The infos hold the true position and the
// bars merely show it.
zan_CScrollBarScroller::zan_CScrollBarScroller(std::unique_ptr<zan_CScrollInfo> iHorizontal,
                                               std::unique_ptr<zan_CScrollInfo> iVertical)
    : zan_CScroller(std::move(iHorizontal), std::move(iVertical)) {
    for (std::int32_t orientation : {1, 2}) {
        if (zan_CScrollInfo* info = GetInfo(orientation)) {
            ListenTo(info, zan_kScrollInfoChanged);
        }
    }
}

zan_CScrollBarScroller::~zan_CScrollBarScroller() = default;

zan_CScrollBar* zan_CScrollBarScroller::GetBar(std::int32_t iOrientation) const {
    return iOrientation == 1 ? mHorizontalBar : mVerticalBar;
}

void zan_CScrollBarScroller::PrivSetBar(std::int32_t iOrientation, zan_CScrollBar* iBar) {
    zan_CScrollBar*& slot = iOrientation == 1 ? mHorizontalBar : mVerticalBar;
    // The old bar is let go before the slot is overwritten, while its pointer is still known. A
    // null bar just detaches.
    if (slot != nullptr) {
        StopListeningTo(slot, zan_kScrollNotification);
    }
    slot = iBar;
    if (slot != nullptr) {
        ListenTo(slot, zan_kScrollNotification);
        PrivUpdateBar(iOrientation);
    }
}

void zan_CScrollBarScroller::PrivUpdateBar(std::int32_t iOrientation) {
    zan_CScrollBar* bar = GetBar(iOrientation);
    zan_CScrollInfo* info = GetInfo(iOrientation);
    if (bar == nullptr || info == nullptr) {
        return;
    }
    const double visible = info->GetVisibleSize();
    const auto whole = [](double iValue) { return static_cast<std::int32_t>(std::lround(iValue)); };
    const std::int32_t minimum = whole(info->GetMinimum());
    // The position marks the start of the visible part, so the bar's range ends one visible size
    // early: 0 to 1000 with 200 visible gives 0 to 800. When everything fits, the maximum falls
    // back to the minimum and the bar cannot move.
    const std::int32_t maximum = std::max(minimum, whole(info->GetMaximum() - visible));
    bar->SetState(minimum, maximum, whole(info->GetPosition()), whole(visible));
}

void zan_CScrollBarScroller::UpdateBars() {
    PrivUpdateBar(1);
    PrivUpdateBar(2);
}

void zan_CScrollBarScroller::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kScrollInfoChanged) {
        UpdateBars();
        return;
    }
    if (ioNotification.GetCode() != zan_kScrollNotification) {
        return;
    }
    // The cast relies on the notification code checked just above.
    const auto& scroll = static_cast<zan_CScrollNotification&>(ioNotification);
    // Only the scroller's own bars are followed; the request names the axis it moves.
    const zan_MNotifier* sender = ioNotification.GetSender();
    if (sender == nullptr || (sender != mHorizontalBar && sender != mVerticalBar)) {
        return;
    }
    const std::int32_t orientation = scroll.GetOrientation() == 1 ? 1 : 2;
    switch (scroll.GetRequest()) {
    // The helper sends 0 and 2 for the toolkit's subtracting steps, which pass direction 2, and 1
    // and 3 for the adding steps, which pass 1.
    case 0:
        ScrollLine(orientation, 2);
        break;
    case 1:
        ScrollLine(orientation, 1);
        break;
    case 2:
        ScrollPage(orientation, 2);
        break;
    case 3:
        ScrollPage(orientation, 1);
        break;
    // Request 5 arrives while the thumb moves and 4 when it is released; both carry the position
    // to go to.
    case 4:
    case 5:
        if (zan_CScrollInfo* info = GetInfo(orientation)) {
            info->ScrollTo(scroll.GetPosition());
        }
        break;
    case 6:
        ScrollToStart(orientation);
        break;
    case 7:
        ScrollToEnd(orientation);
        break;
    // Other requests, such as 18 after a resize, scroll nothing but still refresh the bars below.
    default:
        break;
    }
    // The bar shows where the info ended up, also after a request that the info kept in its range.
    UpdateBars();
}
