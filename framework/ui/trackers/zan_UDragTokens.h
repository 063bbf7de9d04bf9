// zan_UDragTokens: the numbers drag descriptors carry for windows.
#pragma once

#include "platform/zan_win_UMessages.h"

#include <cstdint>

/// The 32-bit token of a framework window: its handle's registry id (never an address), 0 for none.
[[nodiscard]] inline std::uint32_t zan_GetWindowToken(zan_HWND iWindow) noexcept {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(iWindow));
}
