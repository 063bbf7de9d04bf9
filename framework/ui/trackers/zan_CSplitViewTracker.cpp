// zan_CSplitViewTracker: drags the line that splits a view between two parts.
#include "zan_CSplitViewTracker.h"

#include "framework/ui/views/zan_CView.h"
#include "framework/ui/views/zan_CViewContext.h"

#include "framework/graphics/zan_CClipSaver.h"
#include "framework/graphics/zan_CWindowCanvas.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"

#include <algorithm>
#include <cmath>

// Follows the mouse with an inverted line and works out where the split ends up. The hooks share
// the state object, which holds the directions, the limits and the point of the line last drawn.
// Inverting the same line twice restores the pixels, so each move erases at the remembered point
// before it draws at the new one, and the end hook erases the last line. Limits are read on each
// move and at the end, so they should be set before tracking.
zan_CSplitViewTracker::zan_CSplitViewTracker(zan_CView& iView, std::uint32_t iDirections)
    : zan_CViewTracker(iView, true, true), mState(std::make_unique<SState>()) {
    mState->mDirections = iDirections;
}

zan_CSplitViewTracker::~zan_CSplitViewTracker() = default;

void zan_CSplitViewTracker::SetVerticalLimits(double iMinimum, double iMaximum) {
    mState->mMinimum.v = iMinimum;
    mState->mMaximum.v = iMaximum;
}

void zan_CSplitViewTracker::SetHorizontalLimits(double iMinimum, double iMaximum) {
    mState->mMinimum.h = iMinimum;
    mState->mMaximum.h = iMaximum;
}

// Works on a copy, with each bound tested by itself, so one side may be limited alone. With
// vertical limits 50 and 200, v = 20 becomes 50 and v = 250 becomes 200. Since the upper bound is
// applied last, it wins if the two cross: limits 100 and 60 give 60.
zan_SPoint zan_CSplitViewTracker::ApplyLimits(const zan_SPoint& iPoint) const {
    zan_SPoint point = iPoint;
    const zan_SPoint& low = mState->mMinimum;
    const zan_SPoint& high = mState->mMaximum;
    if (std::isfinite(low.h)) {
        point.h = std::max(point.h, low.h);
    }
    if (std::isfinite(low.v)) {
        point.v = std::max(point.v, low.v);
    }
    if (std::isfinite(high.h)) {
        point.h = std::min(point.h, high.h);
    }
    if (std::isfinite(high.v)) {
        point.v = std::min(point.v, high.v);
    }
    return point;
}

void zan_CSplitViewTracker::DrawFeedback(zan_CCanvas& ioCanvas, const zan_SPoint& iPoint) {
    zan_CView* view = GetView();
    if (view == nullptr) {
        return;
    }
    zan_CViewContext context(ioCanvas, *view);
    zan_SRect bounds;
    view->GetLocalBounds(bounds);
    const zan_CClipSaver clip(context, bounds);
    // The line is skipped when the point lies outside the view. Erasing runs the same test on the
    // same point, so with unchanged bounds a line that was skipped is not inverted into view
    // later.
    if (MovesVertically() && bounds.top <= iPoint.v && iPoint.v <= bounds.bottom) {
        zan_DrawLine(context, zan_SPoint(bounds.left, iPoint.v), zan_SPoint(bounds.right, iPoint.v), 1,
                     zan_kInvertingFillStyle, zan_kDefaultPen);
    }
    if (MovesHorizontally() && bounds.left <= iPoint.h && iPoint.h <= bounds.right) {
        zan_DrawLine(context, zan_SPoint(iPoint.h, bounds.top), zan_SPoint(iPoint.h, bounds.bottom), 1,
                     zan_kInvertingFillStyle, zan_kDefaultPen);
    }
}

void zan_CSplitViewTracker::DrawFeedbackAt(zan_CCanvas& ioCanvas, const zan_SPoint& iPoint) {
    DrawFeedback(ioCanvas, iPoint);
    mState->mFeedbackPoint = iPoint;
}

// Must follow a DrawFeedbackAt whose line is still showing; a second call in a row would draw the
// line again.
void zan_CSplitViewTracker::EraseFeedback(zan_CCanvas& ioCanvas) {
    DrawFeedback(ioCanvas, mState->mFeedbackPoint);
}

// The canvas lasts for one call. When there is no view or no usable surface the callback does not
// run at all, so the remembered feedback point stays as it was.
template <typename Draw> void zan_CSplitViewTracker::PrivWithCanvas(Draw iDraw) {
    if (GetView() == nullptr) {
        return;
    }
    zan_win_CImageSurface* surface = zan_GetWindowSurface(GetWindow());
    if (surface == nullptr || surface->GetWidth() <= 0 || surface->GetHeight() <= 0) {
        return;
    }
    zan_CWindowCanvas canvas(*surface);
    iDraw(canvas);
}

void zan_CSplitViewTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    PrivWithCanvas([&](zan_CCanvas& ioCanvas) { DrawFeedbackAt(ioCanvas, iPoint); });
    oPoint = iPoint;
}

void zan_CSplitViewTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint&, const zan_SPoint& iLast,
                                       const zan_SPoint& iPoint) {
    // The mouse's own point is handed back, not the limited one, so the next comparison with the
    // last point tells whether the mouse moved, even beyond a limit.
    oPoint = iPoint;
    if (iPoint == iLast) {
        return;
    }
    const zan_SPoint limited = ApplyLimits(iPoint);
    PrivWithCanvas([&](zan_CCanvas& ioCanvas) {
        // Erasing comes first because DrawFeedbackAt overwrites the point that the erase needs.
        EraseFeedback(ioCanvas);
        DrawFeedbackAt(ioCanvas, limited);
    });
}

bool zan_CSplitViewTracker::OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) {
    PrivWithCanvas([&](zan_CCanvas& ioCanvas) { EraseFeedback(ioCanvas); });
    mState->mSplitPoint = ApplyLimits(iPoint);
    // The answer compares mouse points, and only along permitted directions: with direction bit 1
    // alone, a drag straight down answers false.
    return (MovesHorizontally() && iStart.h != iPoint.h) || (MovesVertically() && iStart.v != iPoint.v);
}
