// zo_CFrameMenu.h - a frame's own menu, shown in the window's menu bar while the frame is active.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MReceiver.h"

#include <cstdint>
#include <functional>
#include <memory>

class zan_CMenu;
class zan_CMenuBar;

/// Owns the menu and puts it in and out of a bar. A bar that goes while it lists the menu deletes it;
/// the holder then forgets the menu and calls the lost function, so nothing keeps a freed menu.
class zo_CFrameMenu : private zan_MReceiver {
public:
    zo_CFrameMenu(std::uint32_t iMenuId, const zan_CString& iTitle, std::function<void()> iLost = {});
    zo_CFrameMenu(const zo_CFrameMenu&) = delete;
    zo_CFrameMenu& operator=(const zo_CFrameMenu&) = delete;
    /// Deletes the menu; the frame takes it off its bar first.
    ~zo_CFrameMenu() override;

    /// The menu; null once a bar deleted it.
    [[nodiscard]] zan_CMenu* Get() const noexcept { return mMenu.get(); }
    /// Lists the menu in the bar unless it is there already; nothing without a bar or a menu.
    void ShowIn(zan_CMenuBar* iBar);
    /// Takes the menu off the bar; nothing when the bar does not list it.
    void TakeOff(zan_CMenuBar* iBar);

private:
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    std::unique_ptr<zan_CMenu> mMenu;
    std::function<void()> mLost;
};
