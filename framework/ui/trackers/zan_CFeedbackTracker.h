// zan_CFeedbackTracker: an in-window tracker that draws erasable feedback at each new point.
#pragma once

#include "zan_CInWindowTracker.h"

class zan_CCanvas;

/// Draws feedback on the view's window while the mouse is held: at the start, and whenever the point
/// moves, first erasing the previous feedback and then drawing at the new point; the end erases it.
/// Feedback is drawn with an inverting fill, so drawing it a second time erases it.
class zan_CFeedbackTracker : public zan_CInWindowTracker {
public:
    zan_CFeedbackTracker(zan_CView& iView, bool iRequireDrag, bool iAutoScroll, bool iRunIdleTasks)
        : zan_CInWindowTracker(iView, iRequireDrag, iAutoScroll, iRunIdleTasks) {}

    /// Draws (or, with the erase flag, removes) the feedback for the point (view coordinates).
    virtual void DrawFeedback(zan_CCanvas& ioCanvas, const zan_SPoint& iAnchor, const zan_SPoint& iPoint,
                              bool iErase) = 0;

    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

protected:
    /// Runs the drawing on a canvas of the view's window when both still exist.
    void PrivDraw(const zan_SPoint& iAnchor, const zan_SPoint& iPoint, bool iErase);

private:
    void PrivPaintPending();
    zan_SPoint mDrawnAt;
    bool mDrawn = false;
};
