// zan_CSystemEvent: the framework event made from a window message.
#pragma once

#include "platform/zan_win_UMessages.h"

#include <cstdint>

/// Event kinds shared by the window adapter, the frame windows and the event dispatcher.
inline constexpr int zan_kEventMouseEntered = 1;
inline constexpr int zan_kEventMouseWithin = 2;
inline constexpr int zan_kEventMouseLeft = 3;
inline constexpr int zan_kEventMouseDown = 4;
inline constexpr int zan_kEventMouseUp = 5;
inline constexpr int zan_kEventKeyDown = 7;
inline constexpr int zan_kEventKeyUp = 8;
inline constexpr int zan_kEventChar = 9;
inline constexpr int zan_kEventMenuUpdate = 10;
inline constexpr int zan_kEventMenuCommand = 11;
inline constexpr int zan_kEventContextMenu = 12;
inline constexpr int zan_kEventActivate = 14;
inline constexpr int zan_kEventControlMessage = 16;

/// Modifier bits of an event.
inline constexpr std::uint32_t zan_kModLeftButton = 0x01;
inline constexpr std::uint32_t zan_kModRightButton = 0x02;
inline constexpr std::uint32_t zan_kModShift = 0x04;
inline constexpr std::uint32_t zan_kModControl = 0x08;
inline constexpr std::uint32_t zan_kModMiddleButton = 0x10;
inline constexpr std::uint32_t zan_kModAlt = 0x20;

/// An event: its kind, a copy of the message, the window and the modifier keys and buttons. Mouse
/// messages carry their own button and key flags; other messages take them from the input state. A
/// context-menu event never counts as a right-button press.
class zan_CSystemEvent {
public:
    zan_CSystemEvent(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow);
    virtual ~zan_CSystemEvent() = default;

    [[nodiscard]] int GetKind() const noexcept { return mKind; }
    [[nodiscard]] const zan_win_SMessage& GetMessage() const noexcept { return mMessage; }
    [[nodiscard]] zan_HWND GetWindow() const noexcept { return mWindow; }
    [[nodiscard]] std::uint32_t GetModifiers() const noexcept { return mModifiers; }
    [[nodiscard]] bool IsShiftDown() const noexcept { return (mModifiers & zan_kModShift) != 0; }
    [[nodiscard]] bool IsControlDown() const noexcept { return (mModifiers & zan_kModControl) != 0; }
    [[nodiscard]] bool IsAltDown() const noexcept { return (mModifiers & zan_kModAlt) != 0; }

    /// WM_ACTIVATE: true when the window is deactivated, and when it is activated while not minimized;
    /// any other message: true only for WM_MDIACTIVATE.
    [[nodiscard]] static bool IsActivating(const zan_win_SMessage& iMessage) noexcept;
    /// The activation state that WM_ACTIVATE, WM_NCACTIVATE, WM_ACTIVATEAPP or WM_MDIACTIVATE announces.
    [[nodiscard]] static bool ComputeActive(const zan_win_SMessage& iMessage) noexcept;

private:
    int mKind;
    zan_win_SMessage mMessage;
    zan_HWND mWindow;
    std::uint32_t mModifiers = 0;
};
