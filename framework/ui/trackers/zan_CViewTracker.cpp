// zan_CViewTracker: a tracker that reports points in a view's content coordinates.
#include "zan_CViewTracker.h"

#include "framework/ui/views/zan_CView.h"

// Ties a drag to one view and converts its points into that view's coordinates. The weak life
// token guards the plain pointer: once it expires, GetView gives null, points stay unconverted and
// IsAlive answers false, which ends the tracking loop.
zan_CViewTracker::zan_CViewTracker(zan_CView& iView, bool iRequireDrag, bool iRunIdleTasks)
    : zan_CIdleTracker(iView.GetWindowHandle(), iRequireDrag, iRunIdleTasks), mView(&iView),
      mViewAlive(iView.GetLifeToken()) {}

void zan_CViewTracker::ConstrainPoint(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    if (zan_CView* view = GetView()) {
        view->WindowToLocal(oPoint);
    }
}

bool zan_CViewTracker::IsAlive() const {
    return !mViewAlive.expired() && zan_CIdleTracker::IsAlive();
}

zan_CView* zan_CViewTracker::GetView() const {
    return mViewAlive.expired() ? nullptr : mView;
}
