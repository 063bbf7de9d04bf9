// zan_CNotifierView: a view that is also a notifier.
#pragma once

#include "zan_CView.h"
#include "framework/ui/zan_UiCodes.h"

#include "framework/core/zan_MNotifier.h"

/// A view with receivers: buttons and the other control views derive from it.
class zan_CNotifierView : public zan_CView, public zan_MNotifier {
public:
    zan_CNotifierView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId)
        : zan_CView(iSuperView, iFrame, iId) {}

    /// Broadcasts 'VwCh' to the view's receivers.
    virtual void BroadcastViewChanged() { BroadcastCode(zan_kViewChangedCode); }
};
