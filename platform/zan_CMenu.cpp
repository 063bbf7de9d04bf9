// zan_CMenu: one pop-up menu (of a menu bar, a submenu or a context menu), its items addressed by position.
#include "zan_CMenu.h"

#include "zan_win_UMenus.h"
#include "zan_win_UResources.h"

#include "framework/core/zan_XPlatformError.h"

#include <QAction>
#include <QMenu>

namespace {

// Works on the actions of a QMenu by position; helpers turn a bad position or an unknown menu
// resource into zan_XPlatformError. Reads and writes of a single item go through PrivItemAt, which
// takes a fresh list of actions each time, so a position is good only until the next insertion or
// removal. Submenus attached here are kept in two parallel vectors, the wrappers and the positions
// they hang on, and inserting or removing an item must keep those positions in step with the menu.
// An item's text is a label, a tab and a shortcut, split and joined at the first tab.
QAction* PrivItemAt(zan_HMenu iMenu, int iPosition) {
    const QList<QAction*> actions = iMenu->actions();
    if (iPosition < 0 || iPosition >= actions.size()) {
        throw zan_XPlatformError(zan_kMenuItemNotFoundError);
    }
    return actions[iPosition];
}

// Builds a new menu that the caller must delete. The resource constructor runs this in its
// initializer list, so when the resource is missing the throw comes before any zan_CMenu exists.
QMenu* PrivLoad(std::uint16_t iResource) {
    const std::vector<zan_win_SMenuEntry>* entries = zan_win_FindMenuResource(iResource);
    if (entries == nullptr) {
        throw zan_XPlatformError(zan_kMenuResourceNotFoundError);
    }
    return zan_win_UMenus::BuildMenu(*entries);
}

// Without a tab, find gives npos and substr returns the whole view: "Open\tCtrl+O" yields "Open",
// and "Open" stays "Open". The result points into iText's bytes, so it must be copied before they
// go away.
std::string_view PrivBeforeTab(std::string_view iText) {
    return iText.substr(0, iText.find('\t'));
}

} // namespace

zan_CMenu::zan_CMenu(std::uint32_t iMenuId, const zan_CString& iTitle)
    : mHandle(new QMenu()), mMenuId(iMenuId), mOwnsHandle(true), mTitle(iTitle) {
    // Only the handle gets the shortened title; mTitle keeps the full text, which GetTitle
    // returns.
    mHandle->setTitle(zan_win_UMenus::ToQt(zan_win_UMenus::Cut(mTitle.View(), zan_win_UMenus::kMaxTitle)));
}

// The handle keeps whatever title it already has, and it must stay alive for as long as the item
// methods are used.
zan_CMenu::zan_CMenu(std::uint32_t iMenuId, zan_HMenu iHandle, const zan_CString& iTitle)
    : mHandle(iHandle), mMenuId(iMenuId), mOwnsHandle(false), mTitle(iTitle) {}

// iModule is not consulted: the resource is found by its number alone.
zan_CMenu::zan_CMenu(zan_HModule /*iModule*/, std::uint16_t iResource, const zan_CString& iTitle)
    : mHandle(PrivLoad(iResource)), mMenuId(iResource), mOwnsHandle(true), mTitle(iTitle) {
    mHandle->setTitle(zan_win_UMenus::ToQt(zan_win_UMenus::Cut(mTitle.View(), zan_win_UMenus::kMaxTitle)));
}

zan_CMenu::~zan_CMenu() {
    // Taking a menu off its bar clears mInstalled, and from then on an owned handle is destroyed
    // here again.
    if (mOwnsHandle && !mInstalled) {
        delete mHandle;
        mHandle = nullptr;
    }
    std::vector<zan_CMenu*> submenus;
    // The member list is emptied before the deletes, so code that runs during them and asks for
    // the submenus gets none instead of dead pointers. A QMenu does not own the menus set on its
    // actions, which is why the wrappers have to be deleted separately.
    submenus.swap(mSubmenus);
    mSubmenuPositions.clear();
    for (zan_CMenu* submenu : submenus) {
        delete submenu;
    }
}

int zan_CMenu::GetItemCount() const {
    return static_cast<int>(mHandle->actions().size());
}

std::uint32_t zan_CMenu::GetItemId(int iPosition) const {
    return zan_win_UMenus::GetId(PrivItemAt(mHandle, iPosition));
}

bool zan_CMenu::IsItemEnabled(int iPosition) const {
    return PrivItemAt(mHandle, iPosition)->isEnabled();
}

void zan_CMenu::EnableItem(int iPosition, bool iEnable) {
    PrivItemAt(mHandle, iPosition)->setEnabled(iEnable);
}

void zan_CMenu::DisableAllItems() {
    const int count = GetItemCount();
    for (int position = 0; position < count; ++position) {
        if (IsItemEnabled(position)) {
            EnableItem(position, false);
        }
    }
}

void zan_CMenu::DisableNonStandardItems() {
    const int count = GetItemCount();
    for (int position = 0; position < count; ++position) {
        const std::uint32_t id = GetItemId(position);
        // Both bounds belong to the standard range: 0xDFFF is disabled, while 0xE000 and 0xFFFF
        // are left alone.
        if (IsItemEnabled(position) && (id < zan_kFirstStandardCommand || id > zan_kLastStandardCommand)) {
            EnableItem(position, false);
        }
    }
}

bool zan_CMenu::IsItemChecked(int iPosition) const {
    return zan_win_UMenus::IsChecked(PrivItemAt(mHandle, iPosition));
}

void zan_CMenu::CheckItem(int iPosition, bool iCheck) {
    zan_win_UMenus::SetChecked(PrivItemAt(mHandle, iPosition), iCheck);
}

void zan_CMenu::UncheckAllItems() {
    const int count = GetItemCount();
    for (int position = 0; position < count; ++position) {
        if (IsItemChecked(position)) {
            CheckItem(position, false);
        }
    }
}

void zan_CMenu::GetItemText(int iPosition, zan_CString& oText) const {
    const QAction* action = PrivItemAt(mHandle, iPosition);
    oText = action->isSeparator() ? zan_CString() : zan_win_UMenus::FromQt(action->text());
}

void zan_CMenu::SetItemText(int iPosition, const zan_CString& iText) {
    QAction* action = PrivItemAt(mHandle, iPosition);
    // Without this a former separator would still read as the empty text in GetItemText, whatever
    // text it was given.
    action->setSeparator(false);
    action->setText(zan_win_UMenus::ToQt(zan_win_UMenus::Cut(iText.View(), zan_win_UMenus::kMaxItemText)));
}

void zan_CMenu::GetItemTextNoShortcut(int iPosition, zan_CString& oText) const {
    zan_CString text;
    GetItemText(iPosition, text);
    oText = zan_CString(PrivBeforeTab(text.View()));
}

void zan_CMenu::GetItemShortcut(int iPosition, zan_CString& oShortcut) const {
    zan_CString text;
    GetItemText(iPosition, text);
    const std::size_t tab = text.View().find('\t');
    // Later tabs stay in the shortcut: "A\tB\tC" gives "B\tC". A tab at the very end gives the
    // same empty result as no tab.
    oShortcut = tab == std::string_view::npos ? zan_CString() : zan_CString(text.View().substr(tab + 1));
}

// The shortcut is read before the text is replaced, then joined on again. The length limit applies
// to the joined text, so a long label costs the end of the shortcut: 250 bytes, a tab and "Ctrl+O"
// make 257, and the 255 kept end in "Ctrl".
void zan_CMenu::SetItemTextKeepShortcut(int iPosition, const zan_CString& iText) {
    zan_CString shortcut;
    GetItemShortcut(iPosition, shortcut);
    zan_CString text(iText);
    if (!shortcut.IsEmpty()) {
        text.Append('\t');
        text.Append(shortcut);
    }
    SetItemText(iPosition, text);
}

bool zan_CMenu::FindItemIndex(std::uint32_t iCommandId, int& oPosition) const {
    const QList<QAction*> actions = mHandle->actions();
    for (int position = 0; position < actions.size(); ++position) {
        if (zan_win_UMenus::GetId(actions[position]) == iCommandId) {
            oPosition = position;
            return true;
        }
    }
    oPosition = -1;
    return false;
}

// Separators read as the empty text, so an empty iText finds the first separator or the first item
// without a label, whichever comes first.
bool zan_CMenu::FindItemByText(const zan_CString& iText, int& oPosition) const {
    const int count = GetItemCount();
    for (int position = 0; position < count; ++position) {
        zan_CString text;
        GetItemTextNoShortcut(position, text);
        if (text == iText) {
            oPosition = position;
            return true;
        }
    }
    oPosition = -1;
    return false;
}

namespace {

// Takes charge of iAction: it is deleted when the position is refused, so callers need no cleanup.
// Unlike PrivItemAt, this accepts the item count itself; in a menu of 3 items, 3 is a valid place
// to insert.
void PrivInsertAction(zan_HMenu iMenu, int iPosition, QAction* iAction) {
    const QList<QAction*> actions = iMenu->actions();
    if (iPosition < 0 || iPosition > actions.size()) {
        delete iAction;
        throw zan_XPlatformError(zan_kMenuItemNotFoundError);
    }
    // A null "before" action makes Qt append, which covers both the end position and an empty
    // menu.
    iMenu->insertAction(iPosition == actions.size() ? nullptr : actions[iPosition], iAction);
}

} // namespace

void zan_CMenu::InsertItem(int iPosition, const zan_CString& iText, std::uint32_t iCommandId) {
    PrivInsertAction(mHandle, iPosition, zan_win_UMenus::MakeItem(mHandle, iText.ToStdString(), iCommandId));
    // Runs only after the insertion succeeded. Submenus at or behind the new item move down with
    // their items: with submenus on 1 and 4, inserting at 2 leaves them on 1 and 5.
    for (int& position : mSubmenuPositions) {
        if (position >= iPosition) {
            ++position;
        }
    }
}

void zan_CMenu::InsertSeparator(int iPosition) {
    PrivInsertAction(mHandle, iPosition, zan_win_UMenus::MakeSeparator(mHandle));
    for (int& position : mSubmenuPositions) {
        if (position >= iPosition) {
            ++position;
        }
    }
}

int zan_CMenu::AppendItem(const zan_CString& iText, std::uint32_t iCommandId) {
    const int position = GetItemCount();
    InsertItem(position, iText, iCommandId);
    return position;
}

int zan_CMenu::AppendSeparator() {
    const int position = GetItemCount();
    InsertSeparator(position);
    return position;
}

// An action is deleted only if this menu is its parent; one that belongs to another object is just
// taken off the menu.
void zan_CMenu::RemoveItem(int iPosition) {
    QAction* action = PrivItemAt(mHandle, iPosition);
    mHandle->removeAction(action);
    if (action->parent() == mHandle && action->menu() == nullptr) {
        delete action;
    } else if (action->parent() == mHandle) {
        // The item's submenu is not destroyed with it; detach it before the action goes.
        action->setMenu(static_cast<QMenu*>(nullptr));
        delete action;
    }
    // Comes last because it deletes the submenu's QMenu, which the action pointed to until now. It
    // is also called for items without a submenu, since the positions behind the item shift either
    // way.
    PrivDeleteSubmenuAt(iPosition);
}

void zan_CMenu::RemoveAllItems() {
    // Going from the last item to the first keeps the positions still to be visited valid.
    for (int position = GetItemCount() - 1; position >= 0; --position) {
        RemoveItem(position);
    }
}

// Copies go to the end, so the recorded submenu positions need no shift. The action list is taken
// once, so passing this same menu copies only the items it had at the start.
void zan_CMenu::AppendItemsOf(const zan_CMenu& iOther) {
    const QList<QAction*> actions = iOther.mHandle->actions();
    for (const QAction* source : actions) {
        if (source->menu() != nullptr) {
            continue;
        }
        QAction* copy =
            source->isSeparator()
                ? zan_win_UMenus::MakeSeparator(mHandle)
                : zan_win_UMenus::MakeItem(mHandle, zan_win_UMenus::FromQt(source->text()).ToStdString(),
                                           zan_win_UMenus::GetId(source));
        copy->setEnabled(source->isEnabled());
        zan_win_UMenus::SetChecked(copy, zan_win_UMenus::IsChecked(source));
        mHandle->addAction(copy);
    }
}

bool zan_CMenu::HasSubmenu(int iPosition) const {
    return GetSubmenuHandle(iPosition) != nullptr;
}

zan_HMenu zan_CMenu::GetSubmenuHandle(int iPosition) const {
    return PrivItemAt(mHandle, iPosition)->menu();
}

// The position is checked before the resource is loaded, and the unique_ptr holds the wrapper
// until the submenu is recorded, so a failed load changes nothing in this menu.
void zan_CMenu::AttachSubmenu(int iPosition, std::uint16_t iResource) {
    QAction* action = PrivItemAt(mHandle, iPosition);
    auto submenu = std::make_unique<zan_CMenu>(zan_gProgramModule.mHandle, iResource);
    // The wrapper was made without a title, so the QMenu takes the item's text; the wrapper's own
    // GetTitle stays empty.
    submenu->GetHandle()->setTitle(action->text());
    action->setMenu(submenu->GetHandle());
    PrivRecordSubmenu(iPosition, submenu.release());
}

int zan_CMenu::GetLineHeight() const {
    const QList<QAction*> actions = mHandle->actions();
    for (QAction* action : actions) {
        if (!action->isSeparator()) {
            // actionGeometry is meaningful only after a layout; polishing applies the style and
            // sizeHint makes the menu compute its item sizes, even if it was never shown.
            mHandle->ensurePolished();
            (void)mHandle->sizeHint();
            const int height = mHandle->actionGeometry(action).height();
            if (height > 0) {
                return height;
            }
        }
    }
    // Reached when the menu is empty, has only separators, or gave no usable height; a throwaway
    // menu with one item is measured instead.
    QMenu probe;
    probe.addAction(QStringLiteral("X"));
    (void)probe.sizeHint();
    return probe.actionGeometry(probe.actions().front()).height();
}

// Takes ownership of iSubmenu. The two vectors must grow and shrink together, as an index into one
// is used for the other.
void zan_CMenu::PrivRecordSubmenu(int iPosition, zan_CMenu* iSubmenu) {
    mSubmenus.push_back(iSubmenu);
    mSubmenuPositions.push_back(iPosition);
}

void zan_CMenu::PrivDeleteSubmenuAt(int iPosition) {
    for (std::size_t i = 0; i < mSubmenuPositions.size(); ++i) {
        if (mSubmenuPositions[i] == iPosition) {
            zan_CMenu* submenu = mSubmenus[i];
            mSubmenus.erase(mSubmenus.begin() + static_cast<std::ptrdiff_t>(i));
            mSubmenuPositions.erase(mSubmenuPositions.begin() + static_cast<std::ptrdiff_t>(i));
            delete submenu;
            // The erase has shifted the vectors, so the search ends at the first match.
            break;
        }
    }
    // The item is already gone, so submenus behind it move up by one: with submenus on 1 and 4,
    // removing item 2 leaves them on 1 and 3.
    for (int& position : mSubmenuPositions) {
        if (position >= iPosition) {
            --position;
        }
    }
}
