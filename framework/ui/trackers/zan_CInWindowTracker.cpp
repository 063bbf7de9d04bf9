// zan_CInWindowTracker: a view tracker that can auto-scroll the view's window.
#include "zan_CInWindowTracker.h"

#include "zan_CAutoScrollTracker.h"

zan_CInWindowTracker::zan_CInWindowTracker(zan_CView& iView, bool iRequireDrag, bool iAutoScroll,
                                           bool iRunIdleTasks)
    : zan_CViewTracker(iView, iRequireDrag, iRunIdleTasks) {
    if (iAutoScroll) {
        AddTracker(std::make_unique<zan_CAutoScrollTracker>(GetWindow(), iRequireDrag, true));
    }
}
