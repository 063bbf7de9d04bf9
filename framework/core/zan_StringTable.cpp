// zan_StringTable: look-up of one text of a string table by id.
#include "zan_StringTable.h"

#include <algorithm>

bool zan_FindStringTableText(std::span<const zan_SStringTableEntry> iTable, std::int64_t iId,
                             std::string_view& oText) {
    if (iId < 0 || iId > UINT32_MAX) {
        return false;
    }
    auto id = static_cast<std::uint32_t>(iId);
    auto it = std::lower_bound(
        iTable.begin(), iTable.end(), id,
        [](const zan_SStringTableEntry& iEntry, std::uint32_t iValue) { return iEntry.mId < iValue; });
    if (it == iTable.end() || it->mId != id) {
        return false;
    }
    oText = std::string_view(it->mText, it->mLength);
    return true;
}
