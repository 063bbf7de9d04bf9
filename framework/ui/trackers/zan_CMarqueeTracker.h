// zan_CMarqueeTracker: drags a rubber-band rectangle from the anchor to the mouse.
#pragma once

#include "zan_CFeedbackTracker.h"

#include "framework/graphics/zan_SRect.h"

/// A feedback tracker whose feedback is the inverted outline of the rectangle from the start point to
/// the current point. `Track` answers whether the mouse moved; `GetMarqueeRect` gives the last rectangle
/// in the view's coordinates, normalised.
class zan_CMarqueeTracker : public zan_CFeedbackTracker {
public:
    zan_CMarqueeTracker(zan_CView& iView, bool iRequireDrag, bool iAutoScroll, bool iRunIdleTasks)
        : zan_CFeedbackTracker(iView, iRequireDrag, iAutoScroll, iRunIdleTasks) {}

    [[nodiscard]] zan_SRect GetMarqueeRect() const;
    void DrawFeedback(zan_CCanvas& ioCanvas, const zan_SPoint& iAnchor, const zan_SPoint& iPoint,
                      bool iErase) override;
};
