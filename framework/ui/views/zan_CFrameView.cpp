// zan_CFrameView: the root of a view tree, sitting directly in a platform window.
#include "zan_CFrameView.h"

#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/controls/zan_CStatusBar.h"

#include "framework/graphics/zan_CCursor.h"
#include "platform/zan_win_UHandles.h"

// Roots a view tree in a platform window and turns a mouse position into a cursor, a status text
// or the view that handles an event. ViewAt finds the deepest view, and the walks then climb
// through the super views until one answers. The frame also serves as the target owner and as the
// fallback target.
zan_CFrameView::zan_CFrameView(zan_HWND iWindow, const zan_SRect& iWindowRect)
    : zan_CSuperView(nullptr, zan_SRect(0.0, 0.0, iWindowRect.Width(), iWindowRect.Height()),
                     zan_kFrameViewId),
      mWindowObject(iWindow), mWindowHandle(iWindow), mWindowPosition(iWindowRect.left, iWindowRect.top) {
    SetTargetOwner(this);
    zan_MEventFrame::SetTarget(this, false);
}

zan_CFrameView::~zan_CFrameView() {
    // The subviews name this frame as their target owner: they go while it still stands.
    DeleteSubViews();
    SetTargetOwner(nullptr);
    mWindowHandle = nullptr;
}

void zan_CFrameView::SetTarget(zan_MTargetableHandler* iHandler, bool iFlag) {
    // Null is replaced before the base sees it, so clearing the target hands the keyboard back to
    // the frame.
    zan_MEventFrame::SetTarget(iHandler != nullptr ? iHandler : this, iFlag);
}

bool zan_CFrameView::HandleHover(int iKind, const zan_win_SMessage& iMessage, zan_HWND) {
    // Kind 3 is turned down before the point is read, leaving cursor and status text as they are.
    if (iKind == 3) {
        return false;
    }
    const zan_SPoint point = WindowToFrame(zan_GetMessagePoint(iMessage));
    // Both walks start at the same view: hit-test once.
    zan_CView* view = ViewAt(point, true);
    PrivAdjustCursorFrom(view, point);
    PrivShowStatusTextFrom(view, point);
    // The walks' results are ignored: falling back to the arrow or a cleared status bar still
    // counts as handling the hover.
    return true;
}

zan_MEventHandler* zan_CFrameView::HandlerAt(const zan_SPoint& iPoint) {
    return ViewAt(iPoint, true);
}

bool zan_CFrameView::AdjustCursorAt(const zan_SPoint& iPoint) {
    return PrivAdjustCursorFrom(ViewAt(iPoint, true), iPoint);
}

bool zan_CFrameView::PrivAdjustCursorFrom(zan_CView* iView, const zan_SPoint& iPoint) {
    // The point is passed on unchanged at each level, so every view asked receives it in frame
    // coordinates.
    for (zan_CView* view = iView; view != nullptr; view = view->GetSuperView()) {
        if (view->AdjustCursor(iPoint)) {
            return true;
        }
    }
    zan_GetArrowCursor().Set();
    return false;
}

bool zan_CFrameView::ShowStatusTextAt(const zan_SPoint& iPoint) {
    return PrivShowStatusTextFrom(ViewAt(iPoint, true), iPoint);
}

bool zan_CFrameView::PrivShowStatusTextFrom(zan_CView* iView, const zan_SPoint& iPoint) {
    for (zan_CView* view = iView; view != nullptr; view = view->GetSuperView()) {
        if (view->ShowStatusText(iPoint)) {
            return true;
        }
    }
    if (zan_CStatusBar* bar = zan_GetStatusBar()) {
        bar->ClearText(GetWindowHandle());
    }
    return false;
}
