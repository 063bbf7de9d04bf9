// zan_CSplitViewTracker: drags the line that splits a view between two parts.
#pragma once

#include "zan_CViewTracker.h"

#include <cstdint>
#include <memory>

class zan_CCanvas;

/// While the button is held it shows the prospective split as an inverted line across the view, kept
/// within optional limits; at the end it stores the split point (within the limits) and answers whether
/// the split moved. Tracking starts only when the user really drags.
class zan_CSplitViewTracker : public zan_CViewTracker {
public:
    /// Direction bits: 1 the split moves horizontally (vertical line), 2 vertically (horizontal line).
    zan_CSplitViewTracker(zan_CView& iView, std::uint32_t iDirections);
    ~zan_CSplitViewTracker() override;

    struct SState {
        zan_SPoint mFeedbackPoint;
        zan_SPoint mSplitPoint;
        zan_SPoint mMinimum = zan_kUndefinedPoint;
        zan_SPoint mMaximum = zan_kUndefinedPoint;
        std::uint32_t mDirections = 0;
    };

    void SetVerticalLimits(double iMinimum, double iMaximum);
    void SetHorizontalLimits(double iMinimum, double iMaximum);
    [[nodiscard]] bool MovesHorizontally() const noexcept { return (mState->mDirections & 1) != 0; }
    [[nodiscard]] bool MovesVertically() const noexcept { return (mState->mDirections & 2) != 0; }
    [[nodiscard]] const zan_SPoint& GetSplitPoint() const noexcept { return mState->mSplitPoint; }
    /// Lower limits first, then upper ones; a limit that is not finite imposes nothing.
    [[nodiscard]] zan_SPoint ApplyLimits(const zan_SPoint& iPoint) const;
    void DrawFeedback(zan_CCanvas& ioCanvas, const zan_SPoint& iPoint);
    void DrawFeedbackAt(zan_CCanvas& ioCanvas, const zan_SPoint& iPoint);
    void EraseFeedback(zan_CCanvas& ioCanvas);

    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

private:
    /// Runs the drawing on a window canvas of the view's window, when both still exist.
    template <typename Draw> void PrivWithCanvas(Draw iDraw);

    std::unique_ptr<SState> mState;
};
