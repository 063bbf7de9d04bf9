// zan_CEditTextScrollerView: a scroller view with a vertical bar over the lines of an edit view.
#pragma once

#include "framework/ui/views/zan_CScrollerView.h"

#include "framework/core/zan_MReceiver.h"

/// Only a vertical bar, scrolling by the text's lines; any notification it receives lays the bar out
/// again (its users make it listen to the changes of the text's height).
class zan_CEditTextScrollerView : public zan_CScrollerView, public zan_MReceiver {
public:
    zan_CEditTextScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId);
    ~zan_CEditTextScrollerView() override;
    /// Also gives the edit view to the text scroll info (before the tree is built).
    void SetScrolledView(zan_CView* iView) override;
    void ReceiveNotification(zan_CNotification&) override { LayoutScrollBars(); }
    /// Nothing: the edit control keeps its own scroll position within its text, and the edit view takes
    /// the position from the control.
    void KeepPositionsInRange() override {}
};
