// zan_CViewTracker: a tracker that reports points in a view's content coordinates.
#pragma once

#include "zan_CIdleTracker.h"

#include <memory>

class zan_CView;

/// A tracker over a view: its window is the view's window, and its points are converted into the view's
/// content coordinates. Tracking stops when the view is destroyed during the drag.
class zan_CViewTracker : public zan_CIdleTracker {
public:
    zan_CViewTracker(zan_CView& iView, bool iRequireDrag, bool iRunIdleTasks);

    void ConstrainPoint(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    [[nodiscard]] bool IsAlive() const override;
    /// The view, or none once it has been destroyed.
    [[nodiscard]] zan_CView* GetView() const;

private:
    zan_CView* mView;
    std::weak_ptr<void> mViewAlive;
};
