// zan_CTempMenuBar: a bar that exists only to carry one pop-up menu through a menu update.
#pragma once

#include "zan_CMenuBar.h"

/// A new empty bar carrying one menu (not owned): the menu is added at construction and removed again,
/// not deleted, when the bar goes.
class zan_CTempMenuBar : public zan_CMenuBar {
public:
    explicit zan_CTempMenuBar(zan_CMenu* iMenu);
    ~zan_CTempMenuBar() override;

    void InstallMenu(std::uint32_t iBeforeId, zan_CMenu* iMenu) override;
    void UninstallMenu(zan_CMenu* iMenu) override;

    [[nodiscard]] zan_CMenu* GetMenu() const noexcept { return mMenu; }

private:
    zan_CMenu* mMenu;
};
