// zan_CFrameLocationTracker: drags a component frame to a new place in its frame container.
#include "zan_CFrameLocationTracker.h"

#include "cdc_CFrameContainer.h"

#include "framework/ui/zan_CComponentFrame.h"

#include <algorithm>

zan_CFrameLocationTracker::zan_CFrameLocationTracker(cdc_CFrameContainer& ioContainer,
                                                     zan_CComponentFrame& ioFrame, bool iRequireDrag,
                                                     bool iAutoScroll)
    : zan_CInWindowTracker(ioFrame, iRequireDrag, iAutoScroll, false), mContainer(&ioContainer),
      mStartRect(ioFrame.GetFrameRect()) {}

zan_CComponentFrame* zan_CFrameLocationTracker::GetFrame() const {
    return static_cast<zan_CComponentFrame*>(GetView());
}

bool zan_CFrameLocationTracker::IsAlive() const {
    // The frame's life is checked first: the container deletes its frames before it goes.
    return zan_CInWindowTracker::IsAlive() && mContainer->HoldsFrame(GetFrame());
}

void zan_CFrameLocationTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    if (zan_CComponentFrame* frame = GetFrame()) {
        mStartRect = frame->GetFrameRect();
    }
}

void zan_CFrameLocationTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint&,
                                           const zan_SPoint& iPoint) {
    oPoint = iPoint;
    if (zan_CComponentFrame* frame = GetFrame()) {
        // The frame stops at the page's left and top edges, its grip strip still on the page: a frame
        // dragged beyond them could not be reached again.
        const zan_SPoint corner = mContainer->GetFrameCorner();
        mContainer->MoveFrameTo(*frame,
                                zan_SPoint(std::max(mStartRect.left + (iPoint.h - iStart.h), corner.h),
                                           std::max(mStartRect.top + (iPoint.v - iStart.v), corner.v)));
    }
}

bool zan_CFrameLocationTracker::OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) {
    zan_CComponentFrame* frame = GetFrame();
    if (frame == nullptr) {
        return false;
    }
    zan_SPoint point;
    OnContinue(point, iStart, iPoint, iPoint);
    return !(frame->GetFrameRect() == mStartRect);
}
