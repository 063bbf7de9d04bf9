// zan_CFrameLocationTracker: drags a component frame to a new place in its frame container.
#include "zan_CFrameLocationTracker.h"

#include "cdc_CFrameContainer.h"

#include "framework/ui/zan_CComponentFrame.h"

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
        mContainer->MoveFrameTo(*frame, zan_SPoint(mStartRect.left + (iPoint.h - iStart.h),
                                                   mStartRect.top + (iPoint.v - iStart.v)));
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
