// cdc_MFrameContainer: what a host window needs of a container of frames.
#include "cdc_MFrameContainer.h"

#include "framework/ui/trackers/cdc_CMouseMoveDispatcher.h"
#include "zan_CEventDispatcher.h"
#include "zan_CSystemEvent.h"
#include "zan_MEventFrame.h"

// Routes events from a host window to frames: a frame is found by target, by point or by pointer,
// and its own dispatcher then handles the event. The answer is false when there is no frame or the
// frame has no dispatcher.
cdc_MFrameContainer::~cdc_MFrameContainer() {
    cdc_CMouseMoveDispatcher::Get().ForgetContainer(this);
}

bool cdc_MFrameContainer::DeliverToFrame(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                         zan_MEventFrame& ioFrame) {
    zan_CEventDispatcher* dispatcher = ioFrame.GetEventDispatcher();
    return dispatcher != nullptr && dispatcher->Dispatch(iKind, iMessage, iWindow, &ioFrame);
}

bool cdc_MFrameContainer::DispatchToTarget(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow) {
    zan_MEventFrame* target = GetTargetFrame();
    return target != nullptr && DeliverToFrame(iKind, iMessage, iWindow, *target);
}

bool cdc_MFrameContainer::DispatchMouseAt(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                          const zan_SPoint& iPoint) {
    const zan_SRect bounds = GetBounds();
    // FrameAt wants container coordinates: with bounds starting at (100, 40), client point (130,
    // 50) becomes (30, 10). The dispatcher below still gets the client point.
    zan_MEventFrame* frame = FrameAt(zan_SPoint(iPoint.h - bounds.left, iPoint.v - bounds.top));
    if (frame == nullptr) {
        return false;
    }
    // The target changes before delivery, so handlers of this event already see the new one.
    if (iKind == zan_kEventMouseDown || iKind == zan_kEventContextMenu) {
        SetTargetFrame(frame);
    }
    zan_CEventDispatcher* dispatcher = frame->GetEventDispatcher();
    return dispatcher != nullptr && dispatcher->DispatchMouse(iKind, iMessage, iWindow, frame, iPoint);
}

bool cdc_MFrameContainer::DispatchToEventFrame(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                               zan_MEventFrame* iFrame) {
    // The container must confirm that it holds the frame before anything here uses the pointer.
    if (iFrame == nullptr || !ContainsFrame(iFrame)) {
        return false;
    }
    if (iKind == zan_kEventMouseDown || iKind == zan_kEventContextMenu) {
        SetTargetFrame(iFrame);
    }
    return DeliverToFrame(iKind, iMessage, iWindow, *iFrame);
}

void cdc_MFrameContainer::SetActiveFrame(zan_MEventFrame& ioFrame) {
    if (!ContainsFrame(&ioFrame)) {
        return;
    }
    // Overrides of SetTargetFrame and BringFrameToFront do the actual work; the generic forms
    // change nothing.
    SetTargetFrame(&ioFrame);
    BringFrameToFront(ioFrame);
}
