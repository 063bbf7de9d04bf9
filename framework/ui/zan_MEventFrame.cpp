// zan_MEventFrame: the interface through which the dispatchers talk to a frame.
#include "zan_MEventFrame.h"

#include "framework/ui/trackers/cdc_CMouseMoveDispatcher.h"
#include "zan_MTargetableHandler.h"

zan_MEventFrame::~zan_MEventFrame() {
    cdc_CMouseMoveDispatcher::Get().ForgetFrame(this);
}

zan_SPoint zan_MEventFrame::WindowToFrame(const zan_SPoint& iPoint) const {
    zan_SPoint origin;
    GetOriginInWindow(origin);
    return {iPoint.h - origin.h, iPoint.v - origin.v};
}

zan_SPoint zan_MEventFrame::FrameToWindow(const zan_SPoint& iPoint) const {
    zan_SPoint origin;
    GetOriginInWindow(origin);
    return {iPoint.h + origin.h, iPoint.v + origin.v};
}

zan_MEventHandler* zan_MEventFrame::HandlerAt(const zan_SPoint&) {
    return GetTarget();
}
