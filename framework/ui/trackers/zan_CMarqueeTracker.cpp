// zan_CMarqueeTracker: drags a rubber-band rectangle from the anchor to the mouse.
#include "zan_CMarqueeTracker.h"

#include "framework/ui/views/zan_CViewContext.h"
#include "framework/ui/views/zan_CView.h"

#include "framework/graphics/zan_CClipSaver.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"

// Shows a drag as an outline drawn with an inverting fill, and reports the rectangle between the
// tracker's start point and last point. Drawing and report each normalise their own rectangle, so
// the direction of the drag does not matter: from (40, 30) to (10, 50) both have left 10, top 30,
// right 40 and bottom 50.
zan_SRect zan_CMarqueeTracker::GetMarqueeRect() const {
    zan_SRect rect(GetStartPoint(), GetLastPoint());
    rect.Normalize();
    return rect;
}

void zan_CMarqueeTracker::DrawFeedback(zan_CCanvas& ioCanvas, const zan_SPoint& iAnchor,
                                       const zan_SPoint& iPoint, bool) {
    zan_CView* view = GetView();
    if (view == nullptr) {
        return;
    }
    zan_CViewContext context(ioCanvas, *view);
    zan_SRect bounds;
    view->GetLocalBounds(bounds);
    const zan_CClipSaver clip(context, bounds);
    zan_SRect band(iAnchor, iPoint);
    band.Normalize();
    const zan_SPoint corners[4] = {
        {band.left, band.top}, {band.right, band.top}, {band.right, band.bottom}, {band.left, band.bottom}};
    // Without width or height, opposite sides would lie on each other and the second inversion
    // would cancel the first, so one line is drawn instead.
    if (band.left == band.right || band.top == band.bottom) {
        zan_DrawLine(context, corners[0], corners[2], 1, zan_kInvertingFillStyle, zan_kDefaultPen);
        return;
    }
    // The remainder closes the outline: side 3 runs from corner 3 back to corner 0.
    for (int side = 0; side < 4; ++side) {
        zan_DrawLine(context, corners[side], corners[(side + 1) % 4], 1, zan_kInvertingFillStyle,
                     zan_kDefaultPen);
    }
}
