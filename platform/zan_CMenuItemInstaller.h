// zan_CMenuItemInstaller: a list of menu entries built by one object and appended to a menu by another.
#pragma once

#include <cstdint>
#include <vector>

class zan_CMenu;

/// Entries (items with texts from the string lists, separators, items with a submenu from a menu
/// resource), appended to a menu in one call. Lives for one installation.
class zan_CMenuItemInstaller {
public:
    enum EKind : std::uint32_t { kItem = 0, kSeparator = 1, kSubmenuItem = 2 };

    struct SEntry {
        std::uint32_t mKind = kItem;
        std::uint16_t mList = 0;
        std::uint16_t mItem = 0;
        std::uint32_t mCommandId = 0;
        std::uint16_t mSubmenuResource = 0;
    };

    zan_CMenuItemInstaller() = default;
    virtual ~zan_CMenuItemInstaller();

    void AddItem(std::uint32_t iCommandId, std::uint16_t iList, std::uint16_t iItem);
    void AddSeparator();
    void AddSubmenuItem(std::uint32_t iCommandId, std::uint16_t iList, std::uint16_t iItem,
                        std::uint16_t iSubmenuResource);

    /// Appends every entry to the menu in order. A text the string lists lack throws zan_XPlatformError
    /// and leaves the items appended so far.
    void InstallInto(zan_CMenu& ioMenu) const;

    [[nodiscard]] const std::vector<SEntry>& GetEntries() const noexcept { return mEntries; }

private:
    std::vector<SEntry> mEntries;
};
