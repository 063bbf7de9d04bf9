// zan_CActivateEvent: the activation event, with the state its message announces.
#pragma once

#include "zan_CSystemEvent.h"

/// An activation event (kind 14): whether the window becomes active.
class zan_CActivateEvent : public zan_CSystemEvent {
public:
    zan_CActivateEvent(const zan_win_SMessage& iMessage, zan_HWND iWindow)
        : zan_CSystemEvent(zan_kEventActivate, iMessage, iWindow), mActive(ComputeActive(iMessage)) {}

    [[nodiscard]] bool IsActive() const noexcept { return mActive; }

private:
    bool mActive;
};
