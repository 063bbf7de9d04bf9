// cdc_CMouseMoveDispatcher: turns mouse moves over framework windows into hover events for frames.
#include "cdc_CMouseMoveDispatcher.h"

#include "framework/ui/cdc_MFrameContainer.h"
#include "framework/ui/cdc_MFrameDispatcherWnd.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/zan_CWindowDispatcher.h"
#include "framework/ui/zan_MEventFrame.h"

cdc_CMouseMoveDispatcher& cdc_CMouseMoveDispatcher::Get() {
    // Never destroyed: frames that outlive the statics still tell it they go.
    static cdc_CMouseMoveDispatcher* const sDispatcher = new cdc_CMouseMoveDispatcher;
    return *sDispatcher;
}

void cdc_CMouseMoveDispatcher::ForgetFrame(const zan_MEventFrame* iFrame) noexcept {
    if (iFrame != nullptr && iFrame == mLastFrame)
        mLastFrame = nullptr;
}

void cdc_CMouseMoveDispatcher::ForgetContainer(const cdc_MFrameContainer* iContainer) noexcept {
    if (iContainer != nullptr && iContainer == mLastContainer) {
        mLastContainer = nullptr;
        mLastFrame = nullptr;
    }
}

void cdc_CMouseMoveDispatcher::Reset() noexcept {
    mLastWindow = nullptr;
    mLastContainer = nullptr;
    mLastFrame = nullptr;
    mHostWindow = nullptr;
    mHost = nullptr;
}

cdc_MFrameDispatcherWnd* cdc_CMouseMoveDispatcher::PrivHostOf(zan_HWND iWindow) {
    zan_CWindowDispatcher* dispatcher = zan_CWindowDispatcher::FromHandle(iWindow);
    if (dispatcher == nullptr) {
        return nullptr;
    }
    // Handles are never reused, so the host found for a live handle stays its host.
    if (iWindow != mHostWindow) {
        mHostWindow = iWindow;
        mHost = dynamic_cast<cdc_MFrameDispatcherWnd*>(dispatcher);
    }
    return mHost;
}

cdc_MFrameContainer* cdc_CMouseMoveDispatcher::ContainerAtPoint(zan_HWND iWindow, const zan_SPoint& iPoint) {
    cdc_MFrameDispatcherWnd* host = PrivHostOf(iWindow);
    return host == nullptr ? nullptr : host->ContainerAtPoint(iPoint);
}

cdc_MFrameContainer* cdc_CMouseMoveDispatcher::ContainerOfFrame(zan_HWND iWindow,
                                                                const zan_MEventFrame* iFrame) {
    cdc_MFrameDispatcherWnd* host = PrivHostOf(iWindow);
    return host == nullptr ? nullptr : host->ContainerOfFrame(iFrame);
}

bool cdc_CMouseMoveDispatcher::HandleMouseMove(const zan_win_SMessage& iMessage, zan_HWND iWindow) {
    const zan_SPoint point = zan_GetMessagePoint(iMessage);
    cdc_MFrameContainer* container = ContainerAtPoint(iWindow, point);
    if (container == nullptr) {
        return false;
    }
    if (container->ClaimsHover(point)) {
        // No frame's view answers there: the text of the frame left behind must not stay.
        if (zan_CStatusBar* bar = zan_GetStatusBar()) {
            bar->ClearText(iWindow);
        }
        return true;
    }
    mLastContainer = container;
    const zan_SRect bounds = container->GetBounds();
    zan_MEventFrame* frame = container->FrameAt(zan_SPoint(point.h - bounds.left, point.v - bounds.top));
    bool handled = false;
    if (iWindow == mLastWindow && frame == mLastFrame && frame != nullptr) {
        if (zan_CEventDispatcher* dispatcher = frame->GetEventDispatcher()) {
            dispatcher->Dispatch(2, iMessage, iWindow, frame);
        }
        handled = true;
    }
    if (mLastFrame != nullptr && ContainerOfFrame(mLastWindow, mLastFrame) == container) {
        if (zan_CEventDispatcher* dispatcher = mLastFrame->GetEventDispatcher()) {
            dispatcher->Dispatch(3, iMessage, iWindow, mLastFrame);
        }
    }
    mLastWindow = iWindow;
    mLastFrame = frame;
    if (frame != nullptr) {
        if (zan_CEventDispatcher* dispatcher = frame->GetEventDispatcher()) {
            return dispatcher->Dispatch(1, iMessage, iWindow, frame);
        }
    }
    return handled;
}
