// zan_CInWindowTracker: a view tracker that can auto-scroll the view's window.
#pragma once

#include "zan_CViewTracker.h"

/// A view tracker; with auto-scrolling it holds an auto-scroll tracker for the view's window as its
/// sub-tracker, which is begun, continued and ended before the tracker itself.
class zan_CInWindowTracker : public zan_CViewTracker {
public:
    zan_CInWindowTracker(zan_CView& iView, bool iRequireDrag, bool iAutoScroll, bool iRunIdleTasks);
};
