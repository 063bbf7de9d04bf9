// zan_CWindow: the window object of a frame view.
#pragma once

#include "platform/zan_win_UMessages.h"

/// The platform window a frame view sits in: focus queries and focus taking.
class zan_CWindow {
public:
    explicit zan_CWindow(zan_HWND iWindow) : mWindow(iWindow) {}
    zan_CWindow(const zan_CWindow&) = delete;
    zan_CWindow& operator=(const zan_CWindow&) = delete;
    virtual ~zan_CWindow() = default;

    [[nodiscard]] zan_HWND GetHandle() const noexcept { return mWindow; }
    /// The focus window or the active window is this one.
    [[nodiscard]] virtual bool HasFocus() const;
    /// Gives the window the keyboard focus unless it has it.
    virtual void TakeFocus();
    /// A click that gives the window the focus goes on to the view.
    [[nodiscard]] virtual bool ActivatesOnClick() const { return true; }

private:
    zan_HWND mWindow;
};
