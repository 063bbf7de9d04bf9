// zan_mfc_MFrameWnd: the mix-in of the program's frame windows, forwarding menus and activation to views.
#include "zan_mfc_MFrameWnd.h"

#include "zan_mfc_CView.h"

#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "framework/ui/zan_CSystemEvent.h"

namespace UM = zan_win_UMessages;

// Passes a frame window's menu pop-up and activation messages on to the active document view. The
// message picks a handler, the handler finds a frame and asks it for its active view, and the
// view's answer becomes the result. Without a frame or a view the result is false, as it is for
// other messages.
bool zan_mfc_MFrameWnd::RouteFrameMessage(const zan_win_SMessage& iMessage, std::uint32_t iNumber,
                                          std::uintptr_t, std::intptr_t, std::intptr_t&) {
    if (iNumber == UM::kInitMenuPopup) {
        return HandleInitMenuPopup(iMessage);
    }
    if (zan_CSystemEvent::IsActivating(iMessage)) {
        return PrivForwardActivation(iMessage);
    }
    return false;
}

bool zan_mfc_MFrameWnd::HandleInitMenuPopup(const zan_win_SMessage& iMessage) {
    zan_mfc_MFrameWnd* frame = GetActiveFrame();
    zan_mfc_CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    return view != nullptr && view->HandleMenuUpdate(iMessage);
}

bool zan_mfc_MFrameWnd::PrivForwardActivation(const zan_win_SMessage& iMessage) {
    // A document window answers for itself, active or not; another window asks for its active
    // frame, which may be none.
    zan_mfc_MFrameWnd* frame = IsChildFrame() ? this : GetActiveFrame();
    zan_mfc_CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    return view != nullptr && view->HandleActivateMessage(iMessage);
}

zan_CMenuBar* zan_mfc_MMainFrameWnd::GetMenuBar() {
    return zan_CStdMenuBar::Get();
}

zan_CMenuBar* zan_mfc_MChildFrameWnd::GetMenuBar() {
    return zan_CStdMenuBar::Get();
}
