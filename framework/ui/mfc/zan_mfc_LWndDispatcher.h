// zan_mfc_LWndDispatcher: binds a platform window class to the framework window dispatcher.
#pragma once

#include "framework/ui/trackers/cdc_CMouseMoveDispatcher.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/zan_CSystemEvent.h"
#include "framework/ui/zan_CWindowDispatcher.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CTempMenuBar.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CWnd.h"

#include <memory>
#include <utility>
#include <vector>

/// A keyboard shortcut: the virtual key, the modifier bits it needs (0x04 Shift, 0x08 Control, 0x20 Alt)
/// and the command it stands for.
struct zan_SAccelerator {
    std::uint16_t key = 0;
    std::uint32_t modifiers = 0;
    std::uint16_t command = 0;
};

/// The window adapter: a platform window of class T (a zan_win_CWnd) that is also a zan_CWindowDispatcher.
/// It runs posted calls (only those that zan_PostCall recorded, each once), sorts mouse, key, scroll,
/// notify, command, menu, context-menu and focus messages into the hooks, and lets the platform handle
/// what the hooks decline. Mouse moves go to the one mouse-move dispatcher. Keyboard shortcuts run the
/// menu update first and send their command only when the update left its item enabled, so a shortcut
/// runs a command exactly when its handler enables it.
template <typename T> class zan_mfc_LWndDispatcher : public T, public zan_CWindowDispatcher {
public:
    template <typename... Args>
    explicit zan_mfc_LWndDispatcher(Args&&... iArgs) : T(std::forward<Args>(iArgs)...) {
        RegisterHandle(this->GetHandle());
        WindowSubclassed();
    }
    ~zan_mfc_LWndDispatcher() override {
        RegisterHandle(nullptr);
        mShortcutBar.reset();
        mShortcutMenu.reset();
    }

    /// Replaces the keyboard shortcuts. Their commands are kept as the items of a hidden menu, which is
    /// the menu bar of a window that has no other.
    void SetAccelerators(std::vector<zan_SAccelerator> iAccelerators) {
        mShortcutBar.reset();
        mShortcutMenu.reset();
        mAccelerators = std::move(iAccelerators);
        if (!mAccelerators.empty()) {
            mShortcutMenu = std::make_unique<zan_CMenu>(0, zan_CString("shortcuts"));
            for (const zan_SAccelerator& accelerator : mAccelerators) {
                mShortcutMenu->AppendItem(zan_CString(""), accelerator.command);
            }
            mShortcutBar = std::make_unique<zan_CTempMenuBar>(mShortcutMenu.get());
        }
    }

    zan_CMenuBar* GetMenuBar() override { return mShortcutBar.get(); }

    /// Whether the item of the command in the window's menu bar is enabled (false without one).
    [[nodiscard]] virtual bool IsCommandEnabled(std::uint16_t iCommandId) {
        zan_CMenuBar* bar = GetMenuBar();
        int position = -1;
        const zan_CMenu* menu = bar == nullptr ? nullptr : bar->FindMenuContainingItem(iCommandId, position);
        return menu != nullptr && menu->IsItemEnabled(position);
    }

    /// Called once the platform window stands; nothing here.
    virtual void WindowSubclassed() {}

    /// Sorts a message by its number into the routing hooks; answers whether it was handled.
    virtual bool RouteMessage(const zan_win_SMessage& iMessage, std::uint32_t iNumber, std::uintptr_t,
                              std::intptr_t, std::intptr_t&) {
        namespace UM = zan_win_UMessages;
        if (iNumber >= UM::kMouseMove && iNumber <= UM::kMButtonDblClk) {
            return HandleMouseMessage(iMessage);
        }
        if (iNumber == UM::kMouseWheel) {
            return HandleMouseWheel(iMessage);
        }
        if (iNumber >= UM::kKeyDown && iNumber <= UM::kKeyLast) {
            return HandleKeyMessage(iMessage);
        }
        if (iNumber == UM::kHScroll || iNumber == UM::kVScroll) {
            return HandleScrollMessage(iMessage);
        }
        if (iNumber == UM::kContextMenu) {
            return HandleContextMenu(iMessage);
        }
        if (iNumber == UM::kSetFocus || iNumber == UM::kKillFocus) {
            return HandleFocusMessage(iMessage);
        }
        if (iNumber == UM::kInitMenuPopup) {
            return HandleMenuUpdate(iMessage);
        }
        if (iNumber == UM::kActivate || iNumber == UM::kMdiActivate) {
            return HandleActivateMessage(iMessage);
        }
        return false;
    }

    /// Command routing: control commands are reflected, menu commands offered, notifications passed on.
    virtual bool RouteCommand(const zan_win_SMessage& iMessage, std::uint16_t, std::uint16_t iCode, void*,
                              void*) {
        namespace UM = zan_win_UMessages;
        if (iMessage.message == UM::kCommand) {
            if (iMessage.lParam != 0) {
                return HandleScrollMessage(iMessage);
            }
            return iCode == 0 && HandleMenuCommand(iMessage);
        }
        if (iMessage.message == UM::kNotify) {
            return HandleNotifyMessage(iMessage);
        }
        return false;
    }

    bool HandleMouseMessage(const zan_win_SMessage& iMessage) override {
        namespace UM = zan_win_UMessages;
        switch (iMessage.message) {
        case UM::kMouseMove:
            return HandleMouseMove(iMessage);
        case UM::kLButtonDown:
        case UM::kLButtonDblClk:
            return DispatchMouseEvent(zan_kEventMouseDown, iMessage, zan_GetMessagePoint(iMessage));
        case UM::kLButtonUp:
            return DispatchMouseEvent(zan_kEventMouseUp, iMessage, zan_GetMessagePoint(iMessage));
        default:
            return false;
        }
    }

    bool HandleMouseMove(const zan_win_SMessage& iMessage) override {
        return cdc_CMouseMoveDispatcher::Get().HandleMouseMove(iMessage, iMessage.hwnd);
    }

    bool HandleKeyMessage(const zan_win_SMessage& iMessage) override {
        namespace UM = zan_win_UMessages;
        int kind = 0;
        switch (iMessage.message) {
        case UM::kKeyDown:
            kind = zan_kEventKeyDown;
            break;
        case UM::kKeyUp:
            kind = zan_kEventKeyUp;
            break;
        case UM::kChar:
            kind = zan_kEventChar;
            break;
        case UM::kSysKeyDown:
        case UM::kSysKeyUp:
            // No key event, but hover feedback still follows the Alt key.
            ResendMouseMove(iMessage);
            return false;
        default:
            return false;
        }
        if (DispatchEvent(kind, iMessage)) {
            return true;
        }
        if (kind != zan_kEventChar) {
            ResendMouseMove(iMessage);
        }
        return false;
    }

    /// Re-sends a key message as a mouse move at the cursor, so that hover feedback follows modifier keys.
    void ResendMouseMove(const zan_win_SMessage& iMessage) {
        zan_win_SMessage move = iMessage;
        move.message = zan_win_UMessages::kMouseMove;
        move.wParam = 0;
        zan_win_SIntPoint client = iMessage.pt;
        zan_ScreenToClientPoint(iMessage.hwnd, client);
        move.lParam = zan_win_UMessages::MakePointParam(client.x, client.y);
        HandleMouseMessage(move);
    }

    bool HandleScrollMessage(const zan_win_SMessage& iMessage) override {
        if (iMessage.lParam == 0) {
            return false;
        }
        const auto control = reinterpret_cast<zan_HWND>(iMessage.lParam);
        return zan_IsWindow(control) &&
               zan_SendMessage(control, iMessage.message, iMessage.wParam, iMessage.lParam) == 0;
    }

    bool HandleNotifyMessage(const zan_win_SMessage& iMessage) override {
        const auto* header = reinterpret_cast<const zan_win_SNotifyHeader*>(iMessage.lParam);
        if (header == nullptr || header->hwndFrom == nullptr) {
            return true;
        }
        if (header->hwndFrom == iMessage.hwnd) {
            return !HandleOwnNotify(iMessage);
        }
        return zan_IsWindow(header->hwndFrom) &&
               zan_SendMessage(header->hwndFrom, iMessage.message, iMessage.wParam, iMessage.lParam) == 0;
    }

    bool HandleMenuUpdate(const zan_win_SMessage& iMessage) override {
        PrepareMenuBar(GetMenuBar());
        return DispatchEvent(zan_kEventMenuUpdate, iMessage);
    }

    bool HandleMenuCommand(const zan_win_SMessage& iMessage) override {
        if (iMessage.lParam == 0 && DispatchEvent(zan_kEventMenuCommand, iMessage)) {
            return true;
        }
        return DoMenuCommand(zan_win_UMessages::LoWord(iMessage.wParam));
    }

    bool HandleContextMenu(const zan_win_SMessage& iMessage) override {
        zan_win_SIntPoint client = zan_win_UMessages::GetPointParam(iMessage.lParam);
        zan_ScreenToClientPoint(iMessage.hwnd, client);
        return DispatchMouseEvent(zan_kEventContextMenu, iMessage, zan_SPoint(client));
    }

protected:
    bool TranslateAccelerator(const zan_win_SMessage& iKeyDown) override {
        namespace UM = zan_win_UMessages;
        const std::uint32_t modifiers = (zan_IsShiftKeyDown() ? zan_kModShift : 0u) |
                                        (zan_IsControlKeyDown() ? zan_kModControl : 0u) |
                                        (zan_IsAltKeyDown() ? zan_kModAlt : 0u);
        const std::uint16_t key = UM::LoWord(iKeyDown.wParam);
        for (const zan_SAccelerator& accelerator : mAccelerators) {
            if (accelerator.key != key || accelerator.modifiers != modifiers) {
                continue;
            }
            zan_win_SMessage update = iKeyDown;
            update.message = UM::kInitMenuPopup;
            update.wParam = 0;
            update.lParam = 0;
            HandleMenuUpdate(update);
            if (IsCommandEnabled(accelerator.command)) {
                this->SendMessage(UM::kCommand, UM::MakeCommandParam(accelerator.command, 0), 0);
            }
            return true;
        }
        return false;
    }

    bool OnWndMsg(const zan_win_SMessage& iMessage, std::intptr_t& oResult) override {
        namespace UM = zan_win_UMessages;
        if (iMessage.message == UM::kUser) {
            zan_PostedFunction function = nullptr;
            std::intptr_t argument = 0;
            zan_StorePair(iMessage, function, argument);
            if (function != nullptr && zan_PrivTakePostedCall(iMessage.hwnd, function, argument)) {
                function(argument);
            }
            return false;
        }
        if (iMessage.message == UM::kCommand || iMessage.message == UM::kNotify) {
            if (RouteCommand(iMessage, UM::LoWord(iMessage.wParam), UM::HiWord(iMessage.wParam), nullptr,
                             nullptr)) {
                return true;
            }
            return T::OnWndMsg(iMessage, oResult);
        }
        if (RouteMessage(iMessage, iMessage.message, iMessage.wParam, iMessage.lParam, oResult)) {
            return true;
        }
        return T::OnWndMsg(iMessage, oResult);
    }

private:
    std::vector<zan_SAccelerator> mAccelerators;
    std::unique_ptr<zan_CMenu> mShortcutMenu;
    std::unique_ptr<zan_CTempMenuBar> mShortcutBar;
};

/// The adapter over the plain framework window.
using zan_mfc_CWndDispatcher = zan_mfc_LWndDispatcher<zan_win_CWnd>;
