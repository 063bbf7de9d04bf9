// zan_CMenuBar: a menu bar with the menus it shows, and the item operations by command id.
#include "zan_CMenuBar.h"

#include "zan_win_UMenus.h"

#include "framework/core/zan_CStringList.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <new>

// Shows zan_CMenu objects on a QMenuBar and lets callers reach their items by command id, without
// knowing which menu holds them. mMenus lists the menus on the bar and also the direct submenus
// that a menu has when it is inserted; deeper levels are found by walking down from the listed
// menus. Listed menus are deleted with the bar, and a listed submenu that dies earlier is dropped
// through its dying notification. Between BeginChainUpdate and EndChainUpdate, ids marked by
// HoldEnabledItems ignore further changes of text, enabling and check mark made by id.
zan_CMenuBar::zan_CMenuBar() : mHandle(new QMenuBar()), mOwnsHandle(true) {
    if (mHandle == nullptr) {
        throw std::bad_alloc();
    }
}

// Wraps the pop-ups already on the bar. The bar itself is not destroyed with this object; the
// wrappers are.
zan_CMenuBar::zan_CMenuBar(zan_HMenuBar iHandle, QWidget* iWindow)
    : mHandle(iHandle), mWindow(iWindow), mOwnsHandle(false) {
    PrivAdoptMenus(iHandle);
}

zan_CMenuBar::~zan_CMenuBar() {
    std::vector<zan_CMenu*> menus;
    menus.swap(mMenus);
    // Listening ends before any menu is deleted, so the deletes below do not call back into this
    // object.
    for (zan_CMenu* menu : menus) {
        StopListeningToAll(menu);
    }
    // A listed submenu goes with the menu it hangs on; delete only what is still alive, parents first.
    for (std::size_t i = 0; i < menus.size(); ++i) {
        zan_CMenu* menu = menus[i];
        if (menu == nullptr) {
            continue;
        }
        // For a list of File, Edit and Recent, where Recent hangs on File, deleting File also
        // deletes Recent, so the third entry is nulled first. Looking only at later entries is
        // enough because InsertMenu lists a submenu behind its parent.
        for (const zan_CMenu* submenu : menu->GetSubmenus()) {
            std::replace(menus.begin() + static_cast<std::ptrdiff_t>(i) + 1, menus.end(),
                         const_cast<zan_CMenu*>(submenu), static_cast<zan_CMenu*>(nullptr));
        }
        delete menu;
    }
    if (mOwnsHandle) {
        // Destroying a bar destroys the pop-ups it shows, as the system's bars do.
        for (QAction* action : mHandle->actions()) {
            QMenu* popup = action->menu();
            // Installed menus left their QMenu behind when they were deleted above, so it is
            // destroyed here. A pop-up that has a parent is left to that parent.
            if (popup != nullptr && popup->parent() == nullptr) {
                mHandle->removeAction(action);
                delete popup;
            }
        }
        delete mHandle;
    }
}

// Counts the titles on the bar, not the entries of mMenus, which may also hold submenus.
int zan_CMenuBar::GetMenuCount() const {
    return static_cast<int>(mHandle->actions().size());
}

// The match is exact and the first one in list order wins. Submenus made by AttachSubmenu have an
// empty title, so an empty iTitle can find one of them.
zan_CMenu* zan_CMenuBar::FindMenuByTitle(const zan_CString& iTitle) const {
    for (zan_CMenu* menu : mMenus) {
        if (menu->GetTitle() == iTitle) {
            return menu;
        }
    }
    return nullptr;
}

namespace {

/// The submenu, at any depth below the menu, that holds the item.
zan_CMenu* FindInSubmenus(const zan_CMenu& iMenu, std::uint32_t iCommandId, int& oPosition) {
    for (zan_CMenu* submenu : iMenu.GetSubmenus()) {
        if (submenu == nullptr) {
            continue;
        }
        // A submenu's own items are tried before anything below it, and oPosition counts within
        // the submenu that is returned.
        if (submenu->FindItemIndex(iCommandId, oPosition)) {
            return submenu;
        }
        if (zan_CMenu* deeper = FindInSubmenus(*submenu, iCommandId, oPosition)) {
            return deeper;
        }
    }
    return nullptr;
}

} // namespace

// The first pass covers the listed menus, the second reaches deeper submenus and those attached
// after their menu was inserted. With duplicate ids, a listed menu therefore wins over an unlisted
// one.
zan_CMenu* zan_CMenuBar::FindMenuContainingItem(std::uint32_t iCommandId, int& oPosition) const {
    for (zan_CMenu* menu : mMenus) {
        if (menu->FindItemIndex(iCommandId, oPosition)) {
            return menu;
        }
    }
    // Items of submenus are reached by their command ids too, as a menu bar's own items are.
    for (zan_CMenu* menu : mMenus) {
        if (zan_CMenu* submenu = FindInSubmenus(*menu, iCommandId, oPosition)) {
            return submenu;
        }
    }
    oPosition = -1;
    return nullptr;
}

// An id that is held or that no menu has is passed over silently.
void zan_CMenuBar::SetItemText(std::uint32_t iCommandId, const zan_CString& iText) {
    if (PrivIsHeld(iCommandId)) {
        return;
    }
    int position = -1;
    if (zan_CMenu* menu = FindMenuContainingItem(iCommandId, position)) {
        menu->SetItemTextKeepShortcut(position, iText);
    }
}

void zan_CMenuBar::SetItemTextFromList(std::uint32_t iCommandId, std::int32_t iList, std::int32_t iItem) {
    zan_CString text;
    (void)zan_CStringList(iList).TryGetItem(iItem, text);
    SetItemText(iCommandId, text);
}

void zan_CMenuBar::EnableItem(std::uint32_t iCommandId, bool iEnable) {
    if (PrivIsHeld(iCommandId)) {
        return;
    }
    // During a chain the set keeps the ids whose last change was to enabled, so an item enabled
    // and then disabled again is not held by the next HoldEnabledItems. The id is noted even if no
    // menu has it.
    if (mChainDepth > 0) {
        if (iEnable) {
            mNewlyEnabled.insert(iCommandId);
        } else {
            mNewlyEnabled.erase(iCommandId);
        }
    }
    int position = -1;
    if (zan_CMenu* menu = FindMenuContainingItem(iCommandId, position)) {
        menu->EnableItem(position, iEnable);
    }
}

void zan_CMenuBar::CheckItem(std::uint32_t iCommandId, bool iCheck) {
    if (PrivIsHeld(iCommandId)) {
        return;
    }
    int position = -1;
    if (zan_CMenu* menu = FindMenuContainingItem(iCommandId, position)) {
        menu->CheckItem(position, iCheck);
    }
}

void zan_CMenuBar::BeginChainUpdate() {
    // Only the outermost Begin clears the sets, so nested chains share the ids held so far.
    if (mChainDepth++ == 0) {
        mNewlyEnabled.clear();
        mHeld.clear();
    }
}

void zan_CMenuBar::EndChainUpdate() {
    // An End without a Begin does nothing; the holds last until the outermost End.
    if (mChainDepth > 0 && --mChainDepth == 0) {
        mNewlyEnabled.clear();
        mHeld.clear();
    }
}

// Freezes what has been enabled since the last hold. If one step enables id 5 and this is called,
// a later EnableItem(5, false) in the same chain has no effect.
void zan_CMenuBar::HoldEnabledItems() {
    if (mChainDepth == 0) {
        return;
    }
    mHeld.insert(mNewlyEnabled.begin(), mNewlyEnabled.end());
    mNewlyEnabled.clear();
}

bool zan_CMenuBar::PrivIsHeld(std::uint32_t iCommandId) const {
    return mChainDepth > 0 && mHeld.count(iCommandId) != 0;
}

// Works on the menus directly and does not ask PrivIsHeld, so held items are disabled too.
// Submenus that are not in mMenus keep their state.
void zan_CMenuBar::UpdateAllMenus() {
    for (zan_CMenu* menu : mMenus) {
        menu->DisableAllItems();
    }
}

void zan_CMenuBar::DisableNonStandardItems() {
    for (zan_CMenu* menu : mMenus) {
        menu->DisableNonStandardItems();
    }
}

// Does nothing unless the window is a QMainWindow that shows this very bar; a null window is fine.
void zan_CMenuBar::Redraw() {
    auto* window = qobject_cast<QMainWindow*>(mWindow);
    if (window != nullptr && window->menuWidget() == mHandle) {
        mHandle->update();
    }
}

// The id 0xFFFFFFFF stands for "before nothing": as long as no menu has it, both the bar and the
// list append.
void zan_CMenuBar::AddMenu(zan_CMenu* iMenu) {
    InsertMenu(static_cast<std::uint32_t>(-1), iMenu);
}

// From here on the bar deletes iMenu in its destructor unless RemoveMenu takes it out first. The
// bar listens only to the submenus, so that one deleted along with its item drops out of the list.
void zan_CMenuBar::InsertMenu(std::uint32_t iBeforeId, zan_CMenu* iMenu) {
    InstallMenu(iBeforeId, iMenu);
    const auto before = std::find_if(mMenus.begin(), mMenus.end(),
                                     [&](const zan_CMenu* menu) { return menu->GetMenuId() == iBeforeId; });
    mMenus.insert(before, iMenu);
    for (zan_CMenu* submenu : iMenu->GetSubmenus()) {
        ListenTo(submenu, zan_kNotifierDyingCode);
        PrivAddToList(submenu);
    }
}

void zan_CMenuBar::InsertMenuBefore(const zan_CMenu* iBefore, zan_CMenu* iMenu) {
    if (iBefore == nullptr) {
        AddMenu(iMenu);
    } else {
        // The place is found by id, not by pointer, so among menus with equal ids the first one
        // counts.
        InsertMenu(iBefore->GetMenuId(), iMenu);
    }
}

// Hands the menu back to the caller, who must delete it; a menu that is not listed is ignored. Its
// submenus leave the list too, and their later destruction is no longer reported here.
void zan_CMenuBar::RemoveMenu(zan_CMenu* iMenu) {
    if (std::find(mMenus.begin(), mMenus.end(), iMenu) == mMenus.end()) {
        return;
    }
    UninstallMenu(iMenu);
    PrivRemoveFromList(iMenu);
    for (zan_CMenu* submenu : iMenu->GetSubmenus()) {
        StopListeningTo(submenu, zan_kNotifierDyingCode);
        PrivRemoveFromList(submenu);
    }
}

// Changes only the bar, not mMenus, so a menu installed by this call alone is neither found by
// command id nor deleted with the bar.
void zan_CMenuBar::InstallMenu(std::uint32_t iBeforeId, zan_CMenu* iMenu) {
    QAction* before = nullptr;
    for (QAction* action : mHandle->actions()) {
        if (zan_win_UMenus::GetId(action) == iBeforeId) {
            before = action;
            break;
        }
    }
    QMenu* menu = iMenu->GetHandle();
    menu->setTitle(
        zan_win_UMenus::ToQt(zan_win_UMenus::Cut(iMenu->GetTitle().View(), zan_win_UMenus::kMaxTitle)));
    QAction* item = menu->menuAction();
    // The id goes on the action of the title, where InstallMenu and UninstallMenu look for it
    // later.
    zan_win_UMenus::SetId(item, iMenu->GetMenuId());
    mHandle->insertAction(before, item);
    iMenu->SetInstalled(true);
    Redraw();
}

// The title is found by menu id, so ids on one bar must be distinct for the right one to go.
void zan_CMenuBar::UninstallMenu(zan_CMenu* iMenu) {
    for (QAction* action : mHandle->actions()) {
        if (zan_win_UMenus::GetId(action) == iMenu->GetMenuId()) {
            mHandle->removeAction(action);
            break;
        }
    }
    iMenu->SetInstalled(false);
    Redraw();
}

void zan_CMenuBar::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zan_kNotifierDyingCode) {
        return;
    }
    // The sender is being destroyed: find it by address, without casting it to its own class.
    const zan_MNotifier* sender = ioNotification.GetSender();
    const auto found = std::find_if(mMenus.begin(), mMenus.end(), [&](const zan_CMenu* menu) {
        return static_cast<const zan_MNotifier*>(menu) == sender;
    });
    // Only the entry is dropped; the object is already on its way out and must not be deleted
    // again.
    if (found != mMenus.end()) {
        mMenus.erase(found);
    }
}

void zan_CMenuBar::PrivAdoptMenus(zan_HMenuBar iHandle) {
    mHandle = iHandle;
    const int count = GetMenuCount();
    const QList<QAction*> actions = mHandle->actions();
    for (int position = 0; position < count; ++position) {
        QAction* action = actions[position];
        QMenu* submenu = action->menu();
        // Entries of the bar that open no pop-up get no wrapper, though GetMenuCount still counts
        // them.
        if (submenu == nullptr) {
            continue;
        }
        zan_CString title = zan_win_UMenus::FromQt(action->text());
        title = zan_win_UMenus::Cut(title.View(), zan_win_UMenus::kMaxTitle);
        // The wrapper does not own the pop-up and starts with no recorded submenus, so pop-ups
        // nested inside it are not searched by command id.
        auto* menu = new zan_CMenu(zan_win_UMenus::GetId(action), submenu, title);
        PrivAddToList(menu);
        menu->SetInstalled(true);
    }
}

void zan_CMenuBar::PrivAddToList(zan_CMenu* iMenu) {
    mMenus.push_back(iMenu);
}

// Does not delete the menu and accepts one that is not listed, such as a submenu attached after
// its parent was inserted.
void zan_CMenuBar::PrivRemoveFromList(const zan_CMenu* iMenu) {
    const auto found = std::find(mMenus.begin(), mMenus.end(), iMenu);
    if (found != mMenus.end()) {
        mMenus.erase(found);
    }
}
