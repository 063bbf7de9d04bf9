// zan_CSystemEvent: the framework event made from a window message.
#include "zan_CSystemEvent.h"

#include "platform/zan_UWindowHelpers.h"

namespace UM = zan_win_UMessages;

zan_CSystemEvent::zan_CSystemEvent(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow)
    : mKind(iKind), mMessage(iMessage), mWindow(iWindow) {
    // Mouse messages carry the button, Shift and Control state in wParam, as it was when they were
    // made. Other messages use wParam for something else, so the state is asked for instead.
    if (iMessage.message >= UM::kMouseMove && iMessage.message <= UM::kMButtonDblClk) {
        mModifiers = static_cast<std::uint32_t>(iMessage.wParam) & 0x1F;
    } else {
        if (zan_IsPrimaryButtonDown()) {
            mModifiers |= zan_kModLeftButton;
        }
        if (zan_IsShiftKeyDown()) {
            mModifiers |= zan_kModShift;
        }
        if (zan_IsControlKeyDown()) {
            mModifiers |= zan_kModControl;
        }
    }
    // The wParam bits have no Alt, so it is asked for in both cases.
    if (zan_IsAltKeyDown()) {
        mModifiers |= zan_kModAlt;
    }
    if (iKind == zan_kEventContextMenu) {
        mModifiers &= ~zan_kModRightButton;
    }
}

// True for a deactivation as well: WM_ACTIVATE is passed over only when it activates a minimized
// window. WM_NCACTIVATE and WM_ACTIVATEAPP answer false here, though `ComputeActive` can read
// them.
bool zan_CSystemEvent::IsActivating(const zan_win_SMessage& iMessage) noexcept {
    if (iMessage.message == UM::kActivate) {
        const std::uint16_t state = UM::LoWord(iMessage.wParam);
        const bool minimized = UM::HiWord(iMessage.wParam) != 0;
        return state == UM::kWaInactive || !minimized;
    }
    return iMessage.message == UM::kMdiActivate;
}

bool zan_CSystemEvent::ComputeActive(const zan_win_SMessage& iMessage) noexcept {
    switch (iMessage.message) {
    case UM::kActivate:
        return UM::LoWord(iMessage.wParam) != UM::kWaInactive;
    case UM::kNcActivate:
    case UM::kActivateApp:
        return iMessage.wParam != 0;
    // The window losing activation gets this message too, and for it the handles differ.
    case UM::kMdiActivate:
        // lParam names the window being activated.
        return iMessage.lParam == reinterpret_cast<std::intptr_t>(iMessage.hwnd);
    default:
        return false;
    }
}
