// zan_CNotifierView: a view that is also a notifier.
#pragma once

#include "zan_CView.h"

#include "framework/core/zan_MNotifier.h"

/// Code broadcast when a view changed (a button clicked, a tab picked, a field committed).
inline constexpr std::uint32_t zan_kViewChangedCode = 0x56774368; // 'VwCh'

/// A view with receivers: buttons and the other control views derive from it.
class zan_CNotifierView : public zan_CView, public zan_MNotifier {
public:
    zan_CNotifierView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId)
        : zan_CView(iSuperView, iFrame, iId) {}

    /// Broadcasts 'VwCh' to the view's receivers.
    virtual void BroadcastViewChanged() { BroadcastCode(zan_kViewChangedCode); }
};
