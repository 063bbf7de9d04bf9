// zan_CDragData: the data of a drag as the framework's drop handling sees it.
#include "zan_CDragData.h"

#include <algorithm>

bool zan_CDragData::HasFormat(const std::string& iFormat) const {
    return std::any_of(mItems.begin(), mItems.end(),
                       [&](const auto& iItem) { return iItem.first == iFormat; });
}

const std::string& zan_CDragData::GetBytes(const std::string& iFormat) const {
    static const std::string kNone;
    for (const auto& item : mItems) {
        if (item.first == iFormat) {
            return item.second;
        }
    }
    return kNone;
}
