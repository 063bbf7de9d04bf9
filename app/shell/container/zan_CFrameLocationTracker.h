// zan_CFrameLocationTracker: drags a component frame to a new place in its frame container.
#pragma once

#include "framework/graphics/zan_SRect.h"
#include "framework/ui/trackers/zan_CInWindowTracker.h"

class cdc_CFrameContainer;
class zan_CComponentFrame;

/// Moves the frame through its container while the button is held, so that it follows the mouse; the
/// frame stands at its new place when the tracker ends. Points are in the host window's client
/// coordinates; the frame stays within the page's left and top edges. `Track` answers whether the frame
/// moved. Tracking stops when the frame goes away or leaves the container during the drag.
class zan_CFrameLocationTracker : public zan_CInWindowTracker {
public:
    zan_CFrameLocationTracker(cdc_CFrameContainer& ioContainer, zan_CComponentFrame& ioFrame,
                              bool iRequireDrag, bool iAutoScroll);

    void ConstrainPoint(zan_SPoint& oPoint, const zan_SPoint& iPoint) override { oPoint = iPoint; }
    [[nodiscard]] bool IsAlive() const override;
    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

    /// The frame's rectangle in the window when the drag began.
    [[nodiscard]] const zan_SRect& GetStartRect() const noexcept { return mStartRect; }

protected:
    [[nodiscard]] cdc_CFrameContainer& GetContainer() const noexcept { return *mContainer; }
    /// The frame, or none once it has gone.
    [[nodiscard]] zan_CComponentFrame* GetFrame() const;

private:
    cdc_CFrameContainer* mContainer;
    zan_SRect mStartRect;
};
