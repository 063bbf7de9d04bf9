// zan_CWindowDispatcher: the interface of every framework window, fifteen message hooks.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>

class zan_CMenuBar;

/// The hooks of a framework window, each answering whether it handled the message (false by default, so
/// the platform's own handling runs). Hooks 1 to 8 are the routing operations that the window adapter
/// implements; hooks 9 to 15 are where window classes plug in. A dispatcher registered under its window's
/// handle is found from the handle alone.
class zan_CWindowDispatcher {
public:
    zan_CWindowDispatcher() = default;
    zan_CWindowDispatcher(const zan_CWindowDispatcher&) = delete;
    zan_CWindowDispatcher& operator=(const zan_CWindowDispatcher&) = delete;
    virtual ~zan_CWindowDispatcher();

    virtual bool HandleMouseMessage(const zan_win_SMessage&) { return false; }
    virtual bool HandleMouseMove(const zan_win_SMessage&) { return false; }
    virtual bool HandleMouseWheel(const zan_win_SMessage&) { return false; }
    virtual bool HandleKeyMessage(const zan_win_SMessage&) { return false; }
    virtual bool HandleScrollMessage(const zan_win_SMessage&) { return false; }
    virtual bool HandleNotifyMessage(const zan_win_SMessage&) { return false; }
    virtual bool HandleMenuUpdate(const zan_win_SMessage&) { return false; }
    virtual bool HandleMenuCommand(const zan_win_SMessage&) { return false; }
    virtual bool HandleContextMenu(const zan_win_SMessage&) { return false; }
    virtual bool HandleFocusMessage(const zan_win_SMessage&) { return false; }
    virtual bool HandleActivateMessage(const zan_win_SMessage&) { return false; }
    virtual bool DispatchEvent(int, const zan_win_SMessage&) { return false; }
    /// The point is in the window's client coordinates.
    virtual bool DispatchMouseEvent(int, const zan_win_SMessage&, const zan_SPoint&) { return false; }
    virtual bool PrepareMenuBar(zan_CMenuBar*) { return false; }
    virtual bool DoMenuCommand(std::uint16_t) { return false; }
    virtual bool HandleOwnNotify(const zan_win_SMessage&) { return false; }
    /// The menu bar that the window's menu updates and keyboard shortcuts use; none by default.
    [[nodiscard]] virtual zan_CMenuBar* GetMenuBar() { return nullptr; }

    /// The dispatcher of a window, or none.
    [[nodiscard]] static zan_CWindowDispatcher* FromHandle(zan_HWND iWindow);
    /// Enters the dispatcher under the handle (none leaves it); the destructor takes it out.
    void RegisterHandle(zan_HWND iWindow);

private:
    zan_HWND mRegistered = nullptr;
};

/// The header at the start of a WM_NOTIFY parameter block: the sender, its id and the code.
struct zan_win_SNotifyHeader {
    zan_HWND hwndFrom = nullptr;
    std::uintptr_t idFrom = 0;
    std::uint32_t code = 0;
};
