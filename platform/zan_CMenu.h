// zan_CMenu: one pop-up menu (of a menu bar, a submenu or a context menu), its items addressed by position.
#pragma once

#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"

#include <cstdint>
#include <vector>

class QMenu;

/// The system's handle of a pop-up menu.
using zan_HMenu = QMenu*;

/// The first and last command ids of the platform's standard and system commands (0xE000 to 0xFFFF).
inline constexpr std::uint32_t zan_kFirstStandardCommand = 0xE000;
inline constexpr std::uint32_t zan_kLastStandardCommand = 0xFFFF;
/// The error code of an operation on an item position that the menu does not have.
inline constexpr std::uint32_t zan_kMenuItemNotFoundError = 1456;
/// The error code of a menu resource that the program does not have.
inline constexpr std::uint32_t zan_kMenuResourceNotFoundError = 1814;

/// Wraps one system pop-up menu and offers its items by position (0 = first): count, texts with their
/// shortcut part (after the first tab), command ids, enabled and checked state, insertion and removal, and
/// the submenus attached to items, which it owns and keeps track of as items come and go. Menus it made
/// or loaded own their handle; wrapped handles are not owned, and an installed menu leaves its handle to
/// the bar. Failures throw zan_XPlatformError (zan_kMenuItemNotFoundError for a position it lacks).
class zan_CMenu : public zan_MNotifier {
public:
    /// A new empty pop-up menu that owns its handle.
    zan_CMenu(std::uint32_t iMenuId, const zan_CString& iTitle);
    /// Wraps an existing handle without owning it.
    zan_CMenu(std::uint32_t iMenuId, zan_HMenu iHandle, const zan_CString& iTitle = zan_CString());
    /// Loads menu resource iResource (the menu id becomes the resource id); throws
    /// zan_kMenuResourceNotFoundError when the module has no such menu.
    zan_CMenu(zan_HModule iModule, std::uint16_t iResource, const zan_CString& iTitle = zan_CString());
    zan_CMenu(const zan_CMenu&) = delete;
    zan_CMenu& operator=(const zan_CMenu&) = delete;
    /// Destroys an owned handle unless the menu is installed, then deletes every attached submenu.
    ~zan_CMenu() override;

    [[nodiscard]] zan_HMenu GetHandle() const noexcept { return mHandle; }
    [[nodiscard]] std::uint32_t GetMenuId() const noexcept { return mMenuId; }
    [[nodiscard]] bool OwnsHandle() const noexcept { return mOwnsHandle; }
    [[nodiscard]] bool IsInstalled() const noexcept { return mInstalled; }
    void SetInstalled(bool iInstalled) noexcept { mInstalled = iInstalled; }

    void GetTitle(zan_CString& oTitle) const { oTitle = mTitle; }
    [[nodiscard]] const zan_CString& GetTitle() const noexcept { return mTitle; }

    [[nodiscard]] int GetItemCount() const;
    [[nodiscard]] std::uint32_t GetItemId(int iPosition) const;

    /// Neither greyed nor disabled.
    [[nodiscard]] bool IsItemEnabled(int iPosition) const;
    void EnableItem(int iPosition, bool iEnable);
    void DisableAllItems();
    /// Disables every enabled item whose id lies outside 0xE000 to 0xFFFF; the others keep their state.
    void DisableNonStandardItems();

    [[nodiscard]] bool IsItemChecked(int iPosition) const;
    void CheckItem(int iPosition, bool iCheck);
    void UncheckAllItems();

    /// The whole text, shortcut included; a separator reads as the empty text.
    void GetItemText(int iPosition, zan_CString& oText) const;
    /// Replaces the whole text (at most 255 bytes are kept, cut on a UTF-8 boundary).
    void SetItemText(int iPosition, const zan_CString& iText);
    /// The text up to the first tab.
    void GetItemTextNoShortcut(int iPosition, zan_CString& oText) const;
    /// The text after the first tab; empty without one.
    void GetItemShortcut(int iPosition, zan_CString& oShortcut) const;
    /// Sets the text, keeping the current shortcut after a tab.
    void SetItemTextKeepShortcut(int iPosition, const zan_CString& iText);

    /// The first position whose item has the command id; -1 and false when none.
    bool FindItemIndex(std::uint32_t iCommandId, int& oPosition) const;
    /// The first position whose visible text (before the tab) equals the text exactly; -1 and false when
    /// none.
    bool FindItemByText(const zan_CString& iText, int& oPosition) const;

    /// Inserts an enabled, unchecked command item before the position (at the end for the item count).
    void InsertItem(int iPosition, const zan_CString& iText, std::uint32_t iCommandId);
    /// Inserts a disabled separator.
    void InsertSeparator(int iPosition);
    int AppendItem(const zan_CString& iText, std::uint32_t iCommandId);
    int AppendSeparator();
    /// Removes the item; a submenu attached to it is deleted with its handle.
    void RemoveItem(int iPosition);
    void RemoveAllItems();
    /// Appends a copy of every item of the other menu that holds no submenu (text, id, state).
    void AppendItemsOf(const zan_CMenu& iOther);

    [[nodiscard]] bool HasSubmenu(int iPosition) const;
    [[nodiscard]] zan_HMenu GetSubmenuHandle(int iPosition) const;
    /// Loads menu resource iResource of the program and hangs it on the item at the position.
    void AttachSubmenu(int iPosition, std::uint16_t iResource);
    [[nodiscard]] const std::vector<zan_CMenu*>& GetSubmenus() const noexcept { return mSubmenus; }
    /// The positions of the items the submenus hang on, parallel to GetSubmenus.
    [[nodiscard]] const std::vector<int>& GetSubmenuPositions() const noexcept { return mSubmenuPositions; }

    /// The height of one menu line in pixels.
    [[nodiscard]] int GetLineHeight() const;

private:
    void PrivRecordSubmenu(int iPosition, zan_CMenu* iSubmenu);
    void PrivDeleteSubmenuAt(int iPosition);

    zan_HMenu mHandle;
    std::uint32_t mMenuId;
    bool mOwnsHandle;
    bool mInstalled = false;
    std::vector<zan_CMenu*> mSubmenus;
    std::vector<int> mSubmenuPositions;
    zan_CString mTitle;
};
