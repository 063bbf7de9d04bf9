// zan_CTracker: a mouse-drag interaction that runs while the button is held.
#include "zan_CTracker.h"

#include "framework/ui/zan_CMouseEvent.h"

#include "platform/zan_UWindowHelpers.h"

namespace {

/// Mouse input goes to the tracker from the first pump to the end of the drag.
class PrivCapture {
public:
    explicit PrivCapture(zan_HWND iWindow) : mWindow(iWindow) { zan_BeginMouseCapture(iWindow); }
    // Releasing in the destructor covers each return from Track and an exception thrown by a hook.
    ~PrivCapture() { zan_EndMouseCapture(mWindow); }
    PrivCapture(const PrivCapture&) = delete;
    PrivCapture& operator=(const PrivCapture&) = delete;

private:
    zan_HWND mWindow;
};

} // namespace

// The capture is taken before the first paint and the drag test. Each round of the loop waits in
// StillDown, passes the mouse point on, paints and then idles.
bool zan_CTracker::Track(const zan_CMouseEvent& iEvent) {
    const PrivCapture capture(mWindow);
    Pump();
    if (!CanTrack(iEvent)) {
        return false;
    }
    const zan_SPoint start = iEvent.GetLocalPoint();
    Begin(start);
    zan_SPoint last = start;
    while (StillDown()) {
        // This stays in window coordinates, because Continue and End each constrain the point they
        // get; passing them mLast would convert it twice.
        last = GetMousePoint();
        Continue(last);
        Pump();
        Idle();
    }
    // The loop also ends when the tracked thing is gone. End is then not called, so the begun flag
    // it would have cleared is cleared here.
    if (!IsAlive()) {
        mBegun = false;
        return false;
    }
    return End(last);
}

// One mouse point serves the whole step, so a step that begins goes straight on to continue or end
// at that point. With the default ShouldContinue a drag never ends here, only through Finish.
bool zan_CTracker::Step() {
    const zan_SPoint point = GetMousePoint();
    bool began = false;
    if (!mBegun) {
        if (!CanBegin()) {
            return false;
        }
        Begin(point);
        began = true;
    }
    if (ShouldContinue()) {
        Continue(point);
        return true;
    }
    End(point);
    return began;
}

bool zan_CTracker::Finish() {
    if (!mBegun) {
        return false;
    }
    End(GetMousePoint());
    return true;
}

void zan_CTracker::Begin(const zan_SPoint& iPoint) {
    zan_SPoint constrained;
    ConstrainPoint(constrained, iPoint);
    zan_SPoint result;
    OnBegin(result, constrained);
    // The hook's result is kept rather than the constrained point, so a subclass can adjust where
    // the drag starts.
    mStart = result;
    mLast = result;
    mBegun = true;
}

void zan_CTracker::Continue(const zan_SPoint& iPoint) {
    zan_SPoint constrained;
    ConstrainPoint(constrained, iPoint);
    zan_SPoint result;
    OnContinue(result, mStart, mLast, constrained);
    mLast = result;
}

bool zan_CTracker::End(const zan_SPoint& iPoint) {
    zan_SPoint constrained;
    ConstrainPoint(constrained, iPoint);
    const bool answer = OnEnd(mStart, constrained);
    // Set after the hook, so that during OnEnd GetLastPoint still gives the point of the last
    // Continue.
    mLast = constrained;
    mBegun = false;
    return answer;
}

bool zan_CTracker::CanTrack(const zan_CMouseEvent& iEvent) {
    if (!mRequireDrag) {
        return true;
    }
    return zan_DetectDrag(iEvent.GetWindow(), iEvent.GetLocalPoint().ToIntPoint());
}

bool zan_CTracker::StillDown() {
    if (!IsAlive()) {
        return false;
    }
    zan_WaitForMouse(kPollMilliseconds);
    // Checked again because work dispatched during the wait may have destroyed the window or the
    // tracked object.
    return IsAlive() && zan_IsPrimaryButtonDown();
}

void zan_CTracker::Pump() {
    zan_EnumAllWindows();
}

bool zan_CTracker::IsAlive() const {
    return zan_IsWindow(mWindow);
}

zan_SPoint zan_CTracker::GetMousePoint() const {
    return zan_SPoint(zan_GetMouseInWindow(mWindow));
}
