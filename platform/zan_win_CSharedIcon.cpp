// zan_win_CSharedIcon: an icon handle held by value, destroyed when its last holder goes.
#include "zan_win_CSharedIcon.h"

#include <map>

namespace {

// Counts the holders of each icon handle in one table: constructors add a holder, and the
// destructor takes one away and destroys the icon when none is left. Assignment reuses both
// through a temporary copy.
std::map<zan_HIcon, std::int32_t>& PrivTable() {
    static std::map<zan_HIcon, std::int32_t> table;
    return table;
}

} // namespace

zan_win_CSharedIcon::zan_win_CSharedIcon(zan_HModule iModule, std::uint32_t iResourceId)
    : mIcon(zan_win_UHandles::LoadIconHandle(iModule, iResourceId, 0)) {
    PrivRegister(mIcon);
}

zan_win_CSharedIcon::zan_win_CSharedIcon(zan_HIcon iIcon) : mIcon(iIcon) {
    if (mIcon != nullptr) {
        PrivRegister(mIcon);
    }
}

zan_win_CSharedIcon::zan_win_CSharedIcon(const zan_win_CSharedIcon& iOther) : mIcon(iOther.mIcon) {
    if (mIcon != nullptr) {
        PrivRegister(mIcon);
    }
}

zan_win_CSharedIcon& zan_win_CSharedIcon::operator=(const zan_win_CSharedIcon& iOther) {
    if (iOther.mIcon != mIcon) {
        // The copy counts the new handle, then leaves with the old one and releases it at the end
        // of this block. If A has one holder and B two, assigning B raises B to 3 and destroys A.
        zan_win_CSharedIcon copy(iOther);
        std::swap(mIcon, copy.mIcon);
    }
    return *this;
}

zan_win_CSharedIcon::~zan_win_CSharedIcon() {
    if (mIcon != nullptr && PrivRelease(mIcon) == 0) {
        zan_win_UHandles::DestroyIconHandle(mIcon);
    }
    mIcon = nullptr;
}

zan_SPoint zan_win_CSharedIcon::GetSize() const {
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (mIcon != nullptr) {
        zan_win_UHandles::GetIconHandleSize(mIcon, width, height);
    }
    return zan_SPoint{static_cast<double>(width), static_cast<double>(height)};
}

std::int32_t zan_win_CSharedIcon::GetHolderCount(zan_HIcon iIcon) {
    const auto found = PrivTable().find(iIcon);
    return found == PrivTable().end() ? 0 : found->second;
}

void zan_win_CSharedIcon::PrivRegister(zan_HIcon iIcon) {
    // A handle not yet in the table is inserted with 0, so its first holder makes it 1.
    ++PrivTable()[iIcon];
}

std::int32_t zan_win_CSharedIcon::PrivRelease(zan_HIcon iIcon) {
    auto& table = PrivTable();
    const auto found = table.find(iIcon);
    if (found == table.end()) {
        return 0;
    }
    if (--found->second <= 0) {
        // The entry is removed so that a handle value used again later starts from 0.
        table.erase(found);
        return 0;
    }
    return found->second;
}
