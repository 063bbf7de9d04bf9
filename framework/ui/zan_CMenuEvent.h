// zan_CMenuEvent: a menu or accelerator command event.
#pragma once

#include "zan_CSystemEvent.h"

/// The menu command event: its command id is the low word of the WM_COMMAND wParam.
class zan_CMenuEvent : public zan_CSystemEvent {
public:
    zan_CMenuEvent(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow)
        : zan_CSystemEvent(iKind, iMessage, iWindow), mCommandId(zan_win_UMessages::LoWord(iMessage.wParam)) {
    }

    [[nodiscard]] std::uint16_t GetCommandId() const noexcept { return mCommandId; }

private:
    std::uint16_t mCommandId;
};
