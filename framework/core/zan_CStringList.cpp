// zan_CStringList: reader of one list of the program's string table.
#include "zan_CStringList.h"

#include "zan_XPlatformError.h"

#include <cstring>
#include <string_view>

namespace {

// An item of three or more bytes ending in exactly two backslashes continues into the next item.
bool EndsWithContinuation(std::string_view iText) {
    std::size_t n = iText.size();
    return n >= 3 && iText[n - 1] == '\\' && iText[n - 2] == '\\' && iText[n - 3] != '\\';
}

} // namespace

zan_CStringList::zan_CStringList(std::int32_t iList) : zan_CStringList(iList, zan_GetProgramModuleHandle()) {}

zan_CStringList::zan_CStringList(std::int32_t iList, zan_HModule iModule) : mList(iList), mModule(iModule) {}

bool zan_CStringList::PrivRead(std::int32_t iItem, zan_CString& oText) const {
    if (mModule == nullptr) {
        return false;
    }
    zan_CString text;
    // The table is finite, so a chain of continuations ends at its last id at the latest.
    for (std::int64_t id = 16 * static_cast<std::int64_t>(mList) + iItem;; ++id) {
        std::string_view part;
        if (!zan_FindStringTableText(mModule->mStrings, id, part)) {
            return false;
        }
        if (!EndsWithContinuation(part)) {
            text.AppendBytes(part.data(), static_cast<std::int32_t>(part.size()));
            break;
        }
        text.AppendBytes(part.data(), static_cast<std::int32_t>(part.size() - 2));
    }
    oText = text;
    return true;
}

void zan_CStringList::GetItem(std::int32_t iItem, zan_CString& oText) const {
    if (!PrivRead(iItem, oText)) {
        throw zan_XPlatformError(kResourceNotFound);
    }
}

bool zan_CStringList::TryGetItem(std::int32_t iItem, zan_CString& oText) const {
    return PrivRead(iItem, oText);
}

bool zan_CStringList::TryGetItem(std::int32_t iItem, char* oBuffer, std::int32_t iCapacity) const {
    zan_CString text;
    if (oBuffer == nullptr || iCapacity < 1 || !PrivRead(iItem, text)) {
        return false;
    }
    // zan_CString's counted constructor cuts on a UTF-8 boundary and at the first NUL.
    zan_CString cut(text.CStr(), iCapacity - 1);
    std::memcpy(oBuffer, cut.CStr(), static_cast<std::size_t>(cut.GetLength()) + 1);
    return true;
}
