// zan_win_UMessages: window handles, the message record and the numeric values of window messages.
#pragma once

#include "zan_win_SIntPoint.h"

#include <cstdint>

/// A handle of a framework window: an id from the registry of live windows, never reused; null is none.
using zan_HWND = struct zan_win_SWindowTag*;

/// The record of one window message: window, message number, its two parameters, the time (milliseconds)
/// and the cursor position in screen coordinates when the message was made.
struct zan_win_SMessage {
    zan_HWND hwnd = nullptr;
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::uint32_t time = 0;
    zan_win_SIntPoint pt;
};

/// Message numbers, virtual-key codes, key flags and scroll codes with the values handlers compare.
namespace zan_win_UMessages {

inline constexpr std::uint32_t kSetFocus = 0x0007;
inline constexpr std::uint32_t kKillFocus = 0x0008;
inline constexpr std::uint32_t kActivate = 0x0006;
inline constexpr std::uint32_t kActivateApp = 0x001C;
inline constexpr std::uint32_t kNcActivate = 0x0086;
inline constexpr std::uint32_t kMdiActivate = 0x0222;
inline constexpr std::uint32_t kNotify = 0x004E;
inline constexpr std::uint32_t kContextMenu = 0x007B;
inline constexpr std::uint32_t kKeyDown = 0x0100;
inline constexpr std::uint32_t kKeyUp = 0x0101;
inline constexpr std::uint32_t kChar = 0x0102;
inline constexpr std::uint32_t kDeadChar = 0x0103;
inline constexpr std::uint32_t kSysKeyDown = 0x0104;
inline constexpr std::uint32_t kSysKeyUp = 0x0105;
inline constexpr std::uint32_t kKeyLast = 0x0108;
inline constexpr std::uint32_t kCommand = 0x0111;
inline constexpr std::uint32_t kHScroll = 0x0114;
inline constexpr std::uint32_t kVScroll = 0x0115;
inline constexpr std::uint32_t kInitMenuPopup = 0x0117;
inline constexpr std::uint32_t kMouseMove = 0x0200;
inline constexpr std::uint32_t kLButtonDown = 0x0201;
inline constexpr std::uint32_t kLButtonUp = 0x0202;
inline constexpr std::uint32_t kLButtonDblClk = 0x0203;
inline constexpr std::uint32_t kRButtonDown = 0x0204;
inline constexpr std::uint32_t kRButtonUp = 0x0205;
inline constexpr std::uint32_t kRButtonDblClk = 0x0206;
inline constexpr std::uint32_t kMButtonDown = 0x0207;
inline constexpr std::uint32_t kMButtonUp = 0x0208;
inline constexpr std::uint32_t kMButtonDblClk = 0x0209;
/// The wheel: wParam high word the signed rotation (120 a notch, forward positive), low word the key
/// flags; lParam and the message point the pointer in screen coordinates.
inline constexpr std::uint32_t kMouseWheel = 0x020A;
inline constexpr std::int32_t kWheelDelta = 120;
inline constexpr std::uint32_t kUser = 0x0400;

// Key flags of mouse messages (wParam).
inline constexpr std::uintptr_t kMkLButton = 0x0001;
inline constexpr std::uintptr_t kMkRButton = 0x0002;
inline constexpr std::uintptr_t kMkShift = 0x0004;
inline constexpr std::uintptr_t kMkControl = 0x0008;
inline constexpr std::uintptr_t kMkMButton = 0x0010;

// Virtual keys.
inline constexpr std::uint16_t kVkBack = 8;
inline constexpr std::uint16_t kVkTab = 9;
inline constexpr std::uint16_t kVkReturn = 13;
inline constexpr std::uint16_t kVkShift = 16;
inline constexpr std::uint16_t kVkControl = 17;
inline constexpr std::uint16_t kVkMenu = 18;
inline constexpr std::uint16_t kVkEscape = 27;
inline constexpr std::uint16_t kVkSpace = 32;
inline constexpr std::uint16_t kVkPrior = 33;
inline constexpr std::uint16_t kVkNext = 34;
inline constexpr std::uint16_t kVkEnd = 35;
inline constexpr std::uint16_t kVkHome = 36;
inline constexpr std::uint16_t kVkLeft = 37;
inline constexpr std::uint16_t kVkUp = 38;
inline constexpr std::uint16_t kVkRight = 39;
inline constexpr std::uint16_t kVkDown = 40;
inline constexpr std::uint16_t kVkExecute = 43;
inline constexpr std::uint16_t kVkInsert = 45;
inline constexpr std::uint16_t kVkDelete = 46;
inline constexpr std::uint16_t kVkF1 = 112;

// Scroll codes.
inline constexpr int kSbLineUp = 0;
inline constexpr int kSbLineDown = 1;
inline constexpr int kSbPageUp = 2;
inline constexpr int kSbPageDown = 3;
inline constexpr int kSbThumbPosition = 4;
inline constexpr int kSbThumbTrack = 5;
inline constexpr int kSbTop = 6;
inline constexpr int kSbBottom = 7;
inline constexpr int kSbEndScroll = 8;

// WM_ACTIVATE states.
inline constexpr int kWaInactive = 0;
inline constexpr int kWaActive = 1;
inline constexpr int kWaClickActive = 2;

[[nodiscard]] constexpr std::uint16_t LoWord(std::uintptr_t iValue) noexcept {
    return static_cast<std::uint16_t>(iValue & 0xFFFF);
}
[[nodiscard]] constexpr std::uint16_t HiWord(std::uintptr_t iValue) noexcept {
    return static_cast<std::uint16_t>((iValue >> 16) & 0xFFFF);
}
/// Packs a client point into lParam: x in the low word, y in the high word, each as 16 bits.
[[nodiscard]] constexpr std::intptr_t MakePointParam(std::int32_t iX, std::int32_t iY) noexcept {
    return static_cast<std::intptr_t>(static_cast<std::int32_t>(
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(iY)) << 16) | static_cast<std::uint16_t>(iX)));
}
/// The point of lParam with both words read as signed 16-bit values, so that a position left of or above
/// the window (a captured drag) stays negative.
[[nodiscard]] constexpr zan_win_SIntPoint GetPointParam(std::intptr_t iParam) noexcept {
    const auto bits = static_cast<std::uintptr_t>(iParam);
    return {static_cast<std::int16_t>(LoWord(bits)), static_cast<std::int16_t>(HiWord(bits))};
}
/// wParam of a command: the id in the low word, the notification code in the high word.
[[nodiscard]] constexpr std::uintptr_t MakeCommandParam(std::uint16_t iId, std::uint16_t iCode) noexcept {
    return (static_cast<std::uintptr_t>(iCode) << 16) | iId;
}
/// True for key, mouse and non-client mouse messages.
[[nodiscard]] constexpr bool IsInputMessage(std::uint32_t iMessage) noexcept {
    return (iMessage >= kKeyDown && iMessage <= kKeyLast) ||
           (iMessage >= kMouseMove && iMessage <= kMButtonDblClk) || (iMessage >= 0xA0 && iMessage <= 0xA9);
}

} // namespace zan_win_UMessages
