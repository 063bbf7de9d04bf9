// zan_CButtonTracker: follows the mouse over a held button, pressing it while the pointer is inside.
#include "zan_CButtonTracker.h"

#include "framework/ui/controls/zan_CButtonView.h"

zan_CButtonTracker::zan_CButtonTracker(zan_CButtonView& iButton)
    : zan_CInWindowTracker(iButton, false, false, false), mButton(&iButton) {}

bool zan_CButtonTracker::PrivInside(const zan_SPoint& iPoint) const {
    zan_SRect bounds;
    mButton->GetLocalBounds(bounds);
    return bounds.Contains(iPoint);
}

void zan_CButtonTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    mInside = true;
    mButton->ToggleState();
    mButton->UpdateNow(false);
}

void zan_CButtonTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint&, const zan_SPoint&,
                                    const zan_SPoint& iPoint) {
    oPoint = iPoint;
    if (GetView() == nullptr) {
        return;
    }
    const bool inside = PrivInside(iPoint);
    if (inside != mInside) {
        mInside = inside;
        mButton->ToggleState();
        mButton->UpdateNow(false);
    }
}

bool zan_CButtonTracker::OnEnd(const zan_SPoint&, const zan_SPoint& iPoint) {
    return GetView() != nullptr && PrivInside(iPoint);
}
