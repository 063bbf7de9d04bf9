// zan_CButtonTracker: follows the mouse over a held button, pressing it while the pointer is inside.
#pragma once

#include "zan_CInWindowTracker.h"

class zan_CButtonView;

/// Inverts the button's state when tracking starts and each time the pointer crosses its bounds; the
/// end answers whether the release was over the button.
class zan_CButtonTracker : public zan_CInWindowTracker {
public:
    explicit zan_CButtonTracker(zan_CButtonView& iButton);
    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

private:
    [[nodiscard]] bool PrivInside(const zan_SPoint& iPoint) const;

    zan_CButtonView* mButton;
    bool mInside = true;
};
