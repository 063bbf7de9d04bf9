// zo_CFrameMenu.cpp - a frame's own menu, shown in the window's menu bar while the frame is active.
#include "zo_CFrameMenu.h"

#include "framework/core/zan_MNotifier.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <algorithm>
#include <utility>

zo_CFrameMenu::zo_CFrameMenu(std::uint32_t iMenuId, const zan_CString& iTitle, std::function<void()> iLost)
    : mMenu(std::make_unique<zan_CMenu>(iMenuId, iTitle)), mLost(std::move(iLost)) {
    ListenTo(mMenu.get(), zan_kNotifierDyingCode);
}

zo_CFrameMenu::~zo_CFrameMenu() {
    StopListeningToAllNotifiers();
}

void zo_CFrameMenu::ShowIn(zan_CMenuBar* iBar) {
    if (iBar == nullptr || !mMenu)
        return;
    const auto& menus = iBar->GetMenus();
    if (std::find(menus.begin(), menus.end(), mMenu.get()) == menus.end())
        iBar->AddMenu(mMenu.get());
}

void zo_CFrameMenu::TakeOff(zan_CMenuBar* iBar) {
    if (iBar != nullptr && mMenu && mMenu->IsInstalled())
        iBar->RemoveMenu(mMenu.get());
}

void zo_CFrameMenu::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zan_kNotifierDyingCode || ioNotification.GetSender() != mMenu.get())
        return;
    // The bar that listed the menu deletes it.
    (void)mMenu.release();
    if (mLost)
        mLost();
}
