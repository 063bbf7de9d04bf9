// zo_CToolbarWindow: the toolbar band's window: it paints the toolbar and routes the mouse to it.
#include "zo_CToolbarWindow.h"

#include "zo_PaintViewOnSurface.h"

#include "framework/ui/zan_CEventDispatcher.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CInputState.h"

// Hosts one toolbar frame in a window of fixed height and passes paint, resize and input on to it.
// Create attaches the window to its parent and then makes the frame; the handlers accept that
// there is no frame yet. A press inside the frame goes through the event dispatcher, and once
// handled it may be completed in another window by PrivHandOverRelease.
zo_CToolbarWindow::zo_CToolbarWindow() : mEventDispatcher(std::make_unique<zan_CEventDispatcher>()) {}

zo_CToolbarWindow::~zo_CToolbarWindow() {
    // The frame was made on this window's handle, so it goes while the window and the dispatcher
    // still exist.
    mFrameView.reset();
}

bool zo_CToolbarWindow::Create(QWidget* iParent) {
    setParent(iParent);
    setFixedHeight(kHeight);
    if (iParent != nullptr) {
        resize(iParent->width(), kHeight);
    }
    MakeFrameView();
    show();
    return true;
}

int zo_CToolbarWindow::MakeFrameView() {
    mFrameView = std::make_unique<zo_CToolbarFrame>(GetHandle(), zan_SRect(0, 0, width(), kHeight));
    // The tree comes first, because FinishCreate looks up the selection tool's button by its id.
    mFrameView->BuildTree();
    mFrameView->FinishCreate();
    mFrameView->Invalidate();
    return 1;
}

void zo_CToolbarWindow::resizeEvent(QResizeEvent* iEvent) {
    zan_mfc_LWndDispatcher<zan_win_CWnd>::resizeEvent(iEvent);
    // Create resizes the window before it makes the frame, so a resize can find none.
    if (mFrameView != nullptr) {
        mFrameView->SetSize(zan_SPoint(width(), kHeight));
    }
}

bool zo_CToolbarWindow::HandleMouseMove(const zan_win_SMessage& iMessage) {
    if (mFrameView == nullptr) {
        return false;
    }
    const zan_SPoint point = zan_GetMessagePoint(iMessage);
    mFrameView->AdjustCursor(point);
    mFrameView->ShowStatusText(point);
    return true;
}

bool zo_CToolbarWindow::DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage,
                                           const zan_SPoint& iPoint) {
    if (mFrameView == nullptr || !mFrameView->ContainsPoint(iPoint)) {
        return false;
    }
    mFrameView->AdjustCursor(iPoint);
    mFrameView->ShowStatusText(iPoint);
    const bool handled =
        mEventDispatcher->DispatchMouse(iKind, iMessage, GetHandle(), mFrameView.get(), iPoint);
    if (handled && iKind == zan_kEventMouseDown) {
        PrivHandOverRelease();
    }
    return handled;
}

void zo_CToolbarWindow::PrivHandOverRelease() {
    // The held button's tracker has taken the release; the chosen component's tool is still current.
    if (mFrameView == nullptr || mFrameView->GetCurrentTool() == zo_CToolbarFrame::kPointerTool ||
        zan_IsPrimaryButtonDown()) {
        return;
    }
    const zan_win_SIntPoint screen = zan_win_CInputState::Get().GetCursorPos();
    const zan_HWND target = zan_WindowFromScreenPoint(screen);
    // Let go over the toolbar itself, the press was a plain click: the tool stays current and
    // nothing is sent.
    if (target == nullptr || target == GetHandle()) {
        return;
    }
    zan_win_SIntPoint client = screen;
    // Messages carry client coordinates: a cursor at screen (340, 200) over a client area starting
    // at (100, 80) becomes (240, 120).
    zan_ScreenToClientPoint(target, client);
    namespace UM = zan_win_UMessages;
    // The move goes out before the release, so the target has the pointer's position when the
    // button comes up.
    const std::intptr_t point = UM::MakePointParam(client.x, client.y);
    (void)zan_SendMessage(target, UM::kMouseMove, 0, point);
    (void)zan_SendMessage(target, UM::kLButtonUp, 0, point);
}

bool zo_CToolbarWindow::DispatchEvent(int iKind, const zan_win_SMessage& iMessage) {
    return mFrameView != nullptr &&
           mEventDispatcher->Dispatch(iKind, iMessage, GetHandle(), mFrameView.get());
}

void zo_CToolbarWindow::OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect&) {
    zo_PaintViewOnSurface(ioSurface, mFrameView.get());
}
