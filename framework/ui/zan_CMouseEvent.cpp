// zan_CMouseEvent: a button or context-menu event with its point and click count.
#include "zan_CMouseEvent.h"

namespace UM = zan_win_UMessages;

zan_SPoint zan_GetMessagePoint(const zan_win_SMessage& iMessage) noexcept {
    const zan_win_SIntPoint point = UM::GetPointParam(iMessage.lParam);
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

// The point is taken from lParam as it stands; for WM_CONTEXTMENU that is a screen point until
// `SetLocalPoint` replaces it.
zan_CMouseEvent::zan_CMouseEvent(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                 std::uint16_t iClickCount)
    : zan_CSystemEvent(iKind, iMessage, iWindow), mPoint(zan_GetMessagePoint(iMessage)),
      mClickCount(iClickCount), mUp(iKind == zan_kEventMouseUp || iKind == zan_kEventContextMenu) {
    // The button follows from the message, not from the kind. Left-button messages and any message
    // not listed fall to the default and report 1.
    switch (iMessage.message) {
    case UM::kRButtonDown:
    case UM::kRButtonUp:
    case UM::kRButtonDblClk:
    case UM::kContextMenu:
        mButton = 2;
        break;
    case UM::kMButtonDown:
    case UM::kMButtonUp:
    case UM::kMButtonDblClk:
        mButton = 3;
        break;
    default:
        mButton = 1;
        break;
    }
}
