// zan_CMenuBar: a menu bar with the menus it shows, and the item operations by command id.
#pragma once

#include "zan_CMenu.h"

#include "framework/core/zan_MReceiver.h"

#include <cstdint>
#include <set>
#include <vector>

class QMenuBar;
class QWidget;

/// The system's handle of a menu bar.
using zan_HMenuBar = QMenuBar*;

/// Wraps a menu bar and keeps the list of the menus it shows, in search order: the menus of the bar and
/// the direct submenus of each menu added through InsertMenu. Operations by command id act in the first
/// listed menu that holds the id and are skipped when none does. The bar deletes the menus still listed
/// when it goes; it listens to the submenus it lists and drops one that is destroyed.
class zan_CMenuBar : public zan_MReceiver {
public:
    /// A new empty bar that owns its handle and belongs to no window.
    zan_CMenuBar();
    /// Wraps an existing bar (not owned) and wraps each of its pop-up items at once as an installed menu
    /// that does not own its handle, titled with the item's text.
    zan_CMenuBar(zan_HMenuBar iHandle, QWidget* iWindow);
    zan_CMenuBar(const zan_CMenuBar&) = delete;
    zan_CMenuBar& operator=(const zan_CMenuBar&) = delete;
    ~zan_CMenuBar() override;

    [[nodiscard]] zan_HMenuBar GetHandle() const noexcept { return mHandle; }
    [[nodiscard]] QWidget* GetWindow() const noexcept { return mWindow; }
    void SetWindow(QWidget* iWindow) noexcept { mWindow = iWindow; }
    [[nodiscard]] const std::vector<zan_CMenu*>& GetMenus() const noexcept { return mMenus; }

    /// The number of items of the bar.
    [[nodiscard]] int GetMenuCount() const;
    /// The first listed menu whose title equals the text exactly; null when none.
    [[nodiscard]] zan_CMenu* FindMenuByTitle(const zan_CString& iTitle) const;
    /// The first listed menu with an item of the command id, and the item's position, else the first
    /// submenu (at any depth) with one; null when none.
    [[nodiscard]] zan_CMenu* FindMenuContainingItem(std::uint32_t iCommandId, int& oPosition) const;

    /// Sets the item's visible text, keeping its shortcut.
    void SetItemText(std::uint32_t iCommandId, const zan_CString& iText);
    /// As SetItemText with item iItem of string list iList; an item the list lacks gives the empty text.
    void SetItemTextFromList(std::uint32_t iCommandId, std::int32_t iList, std::int32_t iItem);
    void EnableItem(std::uint32_t iCommandId, bool iEnable);
    void CheckItem(std::uint32_t iCommandId, bool iCheck);
    /// Greys every item of every listed menu.
    void UpdateAllMenus();

    /// Brackets the offer of a menu update along a handler chain (nested brackets count as one). Within
    /// it, an item that a handler enabled before the last HoldEnabledItems is held: the text, enabling
    /// and check that later handlers give it are ignored, so that the item shows the handler that its
    /// command reaches first.
    void BeginChainUpdate();
    void EndChainUpdate();
    /// Holds the items enabled since the bracket began or since the last call.
    void HoldEnabledItems();
    /// Greys every item outside the standard range 0xE000 to 0xFFFF of every listed menu.
    void DisableNonStandardItems();
    /// Redraws the bar when its window currently shows it; the bar's items are drawn from their actions,
    /// so this only asks the window for an update.
    void Redraw();

    /// InsertMenu (-1, menu): at the end.
    virtual void AddMenu(zan_CMenu* iMenu);
    /// Shows the menu before the bar item whose id is iBeforeId (at the end when none has it), lists it
    /// before the first listed menu with that id (else at the end), then lists its direct submenus.
    virtual void InsertMenu(std::uint32_t iBeforeId, zan_CMenu* iMenu);
    /// InsertMenu before the other menu's id; AddMenu when it is null.
    void InsertMenuBefore(const zan_CMenu* iBefore, zan_CMenu* iMenu);
    /// Takes the menu and its direct submenus off the bar and out of the list (nothing is deleted);
    /// nothing for a menu that is not listed.
    virtual void RemoveMenu(zan_CMenu* iMenu);
    /// The system side of adding: inserts the pop-up item, marks the menu installed, redraws.
    virtual void InstallMenu(std::uint32_t iBeforeId, zan_CMenu* iMenu);
    /// The system side of removing: removes the bar item with the menu's id, clears installed, redraws.
    virtual void UninstallMenu(zan_CMenu* iMenu);

    /// Drops a destroyed submenu from the list.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    void PrivAdoptMenus(zan_HMenuBar iHandle);
    void PrivAddToList(zan_CMenu* iMenu);
    void PrivRemoveFromList(const zan_CMenu* iMenu);
    [[nodiscard]] bool PrivIsHeld(std::uint32_t iCommandId) const;

    zan_HMenuBar mHandle;
    QWidget* mWindow = nullptr;
    bool mOwnsHandle;
    std::vector<zan_CMenu*> mMenus;
    int mChainDepth = 0;
    std::set<std::uint32_t> mNewlyEnabled;
    std::set<std::uint32_t> mHeld;
};
