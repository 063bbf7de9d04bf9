// zan_CMenuItemInstaller: a list of menu entries built by one object and appended to a menu by another.
#include "zan_CMenuItemInstaller.h"

#include "zan_CMenu.h"

#include "framework/core/zan_CStringList.h"

// Records menu entries as plain data and later replays them onto a menu in the order they were
// added. The adding calls store only numbers; texts are looked up during installation, which
// leaves the list unchanged.
zan_CMenuItemInstaller::~zan_CMenuItemInstaller() = default;

void zan_CMenuItemInstaller::AddItem(std::uint32_t iCommandId, std::uint16_t iList, std::uint16_t iItem) {
    // The braces follow the field order of SEntry, so the command id goes fourth although it is
    // the first parameter.
    mEntries.push_back({kItem, iList, iItem, iCommandId, 0});
}

void zan_CMenuItemInstaller::AddSeparator() {
    mEntries.push_back({kSeparator, 0, 0, 0, 0});
}

void zan_CMenuItemInstaller::AddSubmenuItem(std::uint32_t iCommandId, std::uint16_t iList,
                                            std::uint16_t iItem, std::uint16_t iSubmenuResource) {
    mEntries.push_back({kSubmenuItem, iList, iItem, iCommandId, iSubmenuResource});
}

void zan_CMenuItemInstaller::InstallInto(zan_CMenu& ioMenu) const {
    for (const SEntry& entry : mEntries) {
        if (entry.mKind == kSeparator) {
            ioMenu.AppendSeparator();
        } else if (entry.mKind == kItem || entry.mKind == kSubmenuItem) {
            zan_CString text;
            zan_CStringList(entry.mList).GetItem(entry.mItem, text);
            // AttachSubmenu addresses the new item by the position returned here, so the item has
            // to be appended first.
            const int position = ioMenu.AppendItem(text, entry.mCommandId);
            if (entry.mKind == kSubmenuItem) {
                ioMenu.AttachSubmenu(position, entry.mSubmenuResource);
            }
        }
    }
}
