// zan_CToolbarButtonTracker: keeps the program going while a toolbar button is held.
#include "zan_CToolbarButtonTracker.h"

#include "framework/ui/controls/zan_CToolbarButtonView.h"

zan_CToolbarButtonTracker::zan_CToolbarButtonTracker(zan_CToolbarButtonView& iButton)
    : zan_CInWindowTracker(iButton, false, true, true) {}

zan_CToolbarButtonView* zan_CToolbarButtonTracker::GetButton() const {
    return static_cast<zan_CToolbarButtonView*>(GetView());
}

void zan_CToolbarButtonTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint&, const zan_SPoint&,
                                           const zan_SPoint& iPoint) {
    Pump();
    oPoint = iPoint;
}
