// zan_CKeyEvent: a key-down, key-up or character event.
#pragma once

#include "zan_CSystemEvent.h"

/// A key event: the virtual key (low word of wParam); a character event carries its 8-bit character the
/// same way.
class zan_CKeyEvent : public zan_CSystemEvent {
public:
    zan_CKeyEvent(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow)
        : zan_CSystemEvent(iKind, iMessage, iWindow) {}

    [[nodiscard]] std::uint16_t GetVirtualKey() const noexcept {
        return zan_win_UMessages::LoWord(GetMessage().wParam);
    }
    [[nodiscard]] std::uint8_t GetChar() const noexcept {
        return static_cast<std::uint8_t>(GetMessage().wParam);
    }
};
