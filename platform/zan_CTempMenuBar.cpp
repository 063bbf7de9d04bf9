// zan_CTempMenuBar: a bar that exists only to carry one pop-up menu through a menu update.
#include "zan_CTempMenuBar.h"

zan_CTempMenuBar::zan_CTempMenuBar(zan_CMenu* iMenu) : mMenu(iMenu) {
    AddMenu(iMenu);
}

zan_CTempMenuBar::~zan_CTempMenuBar() {
    if (mMenu != nullptr) {
        RemoveMenu(mMenu);
    }
}

void zan_CTempMenuBar::InstallMenu(std::uint32_t iBeforeId, zan_CMenu* iMenu) {
    zan_CMenuBar::InstallMenu(iBeforeId, iMenu);
}

void zan_CTempMenuBar::UninstallMenu(zan_CMenu* iMenu) {
    zan_CMenuBar::UninstallMenu(iMenu);
}
