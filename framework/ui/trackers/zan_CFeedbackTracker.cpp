// zan_CFeedbackTracker: an in-window tracker that draws erasable feedback at each new point.
#include "zan_CFeedbackTracker.h"

#include "framework/ui/views/zan_CView.h"

#include "framework/graphics/zan_CWindowCanvas.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"

void zan_CFeedbackTracker::PrivDraw(const zan_SPoint& iAnchor, const zan_SPoint& iPoint, bool iErase) {
    if (GetView() == nullptr) {
        return;
    }
    zan_win_CImageSurface* surface = zan_GetWindowSurface(GetWindow());
    if (surface == nullptr || surface->GetWidth() <= 0 || surface->GetHeight() <= 0) {
        return;
    }
    zan_CWindowCanvas canvas(*surface);
    DrawFeedback(canvas, iAnchor, iPoint, iErase);
}

void zan_CFeedbackTracker::PrivPaintPending() {
    // What a step changed (a selection the rectangle follows) is painted before the feedback goes on top:
    // painted later, it would wipe part of the feedback, and the next erase would draw that part back.
    if (GetView() != nullptr)
        zan_UpdateWindow(GetWindow());
}

void zan_CFeedbackTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    PrivPaintPending();
    PrivDraw(iPoint, iPoint, false);
    mDrawnAt = iPoint;
    mDrawn = true;
}

void zan_CFeedbackTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint&,
                                      const zan_SPoint& iPoint) {
    oPoint = iPoint;
    if (mDrawn && iPoint == mDrawnAt) {
        return;
    }
    if (mDrawn) {
        PrivDraw(iStart, mDrawnAt, true);
    }
    PrivPaintPending();
    PrivDraw(iStart, iPoint, false);
    mDrawnAt = iPoint;
    mDrawn = true;
}

bool zan_CFeedbackTracker::OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) {
    if (mDrawn) {
        PrivDraw(iStart, mDrawnAt, true);
        mDrawn = false;
    }
    return !(iPoint == iStart);
}
